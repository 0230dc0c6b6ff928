/*
 * Sends requests through the runtime's client to servers on this machine, each run by a Listener
 * on a thread of its own, and checks certificates, headers, redirects and stalled transfers. Fetch
 * sends a request and settles the clock until the answer is in. The tests of slow transfers
 * instead report through heldRequests what the server holds on purpose, so that the test clock can
 * go on meanwhile. Counts shared with server threads are atomic or guarded by a mutex.
 */
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <httplib.h>
#include <openssl/x509v3.h>

#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

// A server on a free loopback port.
class Listener {
 public:
  // The port is bound before the thread starts, so the address is complete at once. The
  // constructor returns only when the server runs, so a stop that follows finds a running server.
  Listener(httplib::Server& server, const QString& scheme)
      : url(scheme + "://localhost:" + QString::number(server.bind_to_any_port("127.0.0.1"))), _server(server) {
    // Each connection closes after one request, so no idle one keeps a server thread busy when the
    // listener stops.
    server.set_keep_alive_max_count(1);
    _thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return, and the thread member then joins. The server must
  // outlive its listener and is therefore declared before it.
  ~Listener() { _server.stop(); }

  const QString url;

 private:
  httplib::Server& _server;
  std::jthread _thread;
};

// A self-signed certificate, valid from two days ago.
struct Certificate {
  // A negative daysLeft gives an expired certificate: -1 makes it valid from two days ago until
  // yesterday. Subject and issuer are the same name, and the signature comes last because it
  // covers all fields set before it.
  Certificate(const std::string& host, long daysLeft) {
    constexpr long kDay = 24 * 60 * 60;
    X509_set_version(x509.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -2 * kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), daysLeft * kDay);
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>(host.c_str()), -1, -1, 0);
    X509_set_issuer_name(x509.get(), name);
    X509_set_pubkey(x509.get(), key.get());
    X509_sign(x509.get(), key.get(), EVP_sha256());
  }

  QSslCertificate ToQt() const {
    // The first call only measures the length. The second writes and moves its pointer on, hence
    // the separate variable.
    QByteArray der(i2d_X509(x509.get(), nullptr), 0);
    auto* out = reinterpret_cast<uchar*>(der.data());
    i2d_X509(x509.get(), &out);
    return QSslCertificate(der, QSsl::Der);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

// Real time, for what the test clock cannot see.
constexpr int kRealPatience = 5000;
constexpr int kRealStepMilliseconds = 10;

class HttpClient : public RuntimeTest {
 protected:
  HttpResponse Fetch(const HttpRequest& request) {
    const auto response = Web().Send(request);
    // Even a request that is bound to fail must not be answered within the call that sends it.
    EXPECT_FALSE(response.IsReady());
    clock.Settle();
    return response.Value();
  }

  httplib::Server server;
};

TEST_F(HttpClient, AcceptsOnlyATrustedCurrentCertificateForTheHost) {
  struct Case {
    const char* name;
    std::string host;
    long daysLeft;
    bool trusted;
    int status;
  };
  // Status 0 means that no HTTP answer came at all. The expired and the misnamed certificate are
  // in the trusted list, so that only the date or the name can be the reason for the refusal.
  for (const Case& test :
       {Case{"trusted", "localhost", 1, true, 200}, Case{"self-signed", "localhost", 1, false, 0},
        Case{"expired", "localhost", -1, true, 0}, Case{"wrong host", "other.example", 1, true, 0}}) {
    const Certificate certificate(test.host, test.daysLeft);
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(test.trusted ? QList{certificate.ToQt()} : QList<QSslCertificate>());
    QSslConfiguration::setDefaultConfiguration(configuration);
    httplib::SSLServer secure(certificate.x509.get(), certificate.key.get());
    secure.Get("/", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
    const Listener listener(secure, "https");
    EXPECT_EQ(Fetch({.url = listener.url}).status, test.status) << test.name;
  }
}

TEST_F(HttpClient, SendsARequestAsBuiltAndKeepsAnErrorsBody) {
  server.Put("/", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 401;
    response.set_header("auth_token", request.get_header_value("Authorization"));
    // The answer starts with the content type received, so a body of just "{}" shows that the
    // client added none of its own.
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });
  const Listener listener(server, "http");
  const HttpResponse response = Fetch({"PUT", listener.url, {{"Authorization", "abc"}}, "{}"});
  EXPECT_EQ(response.status, 401);
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.body, "{}");
  // The server wrote this name in lower case, so the lookup has to ignore case.
  EXPECT_EQ(response.headers.Get("Auth_token"), "abc");
  EXPECT_FALSE(Fetch({.url = "file:///etc/hostname"}).Succeeded());
}

TEST_F(HttpClient, FollowsARedirectToAnotherOriginOnlyWithoutASecret) {
  httplib::Server other;
  std::atomic<int> visits = 0;
  other.Get("/", [&](const auto&, auto&) { ++visits; });
  const Listener otherListener(other, "http");
  // Another port on the same host is already another origin.
  server.Get("/", [&](const auto&, auto& response) { response.set_redirect(otherListener.url.toStdString()); });
  const Listener listener(server, "http");

  EXPECT_FALSE(Fetch({.url = listener.url, .headers = {{"Authorization", "abc"}}}).Succeeded());
  EXPECT_EQ(visits, 0);
  // The same redirect works without the header, so it was the header that stopped the first
  // request.
  EXPECT_TRUE(Fetch({.url = listener.url}).Succeeded());
}

TEST_F(HttpClient, EndsATransferThatGetsNoByteForTenSeconds) {
  std::promise<void> release;
  std::atomic<int> held = 0;
  server.Get("/", [&](const auto&, auto&) {
    ++held;
    // The future can be taken only once, so this handler can serve a single request.
    release.get_future().wait();
  });
  const Listener listener(server, "http");
  clock.heldRequests = [&] { return held.load(); };

  // The child sees the usual error within some ten seconds.
  const auto response = Web().Send({.url = listener.url});
  clock.Wait(9);
  EXPECT_FALSE(response.IsReady());
  clock.Wait(2);
  // The handler has to be let go before the listener stops, or joining its thread would wait for
  // ever.
  release.set_value();
  EXPECT_EQ(response.Value().status, 0);
  EXPECT_FALSE(response.Value().Succeeded());
}

TEST_F(HttpClient, KeepsATransferThatTrickles) {
  // Each pause is well within the watch, all of them well beyond it.
  constexpr int kBytes = 6;
  // Six pauses of 6 seconds make 36 in all, while a single one stays below the limit of ten.
  constexpr double kPauseSeconds = 6;
  std::mutex mutex;
  std::condition_variable released;
  int sent = 0;
  int allowed = 0;
  server.Get("/", [&](const auto&, httplib::Response& reply) {
    // A type that is sent uncompressed, so that each byte leaves at once.
    reply.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
      // Each call waits for leave to send and then writes one byte; the sixth also ends the body.
      std::unique_lock lock(mutex);
      released.wait(lock, [&] { return allowed > sent; });
      sink.write("x", 1);
      if (++sent == kBytes) sink.done();
      return true;
    });
  });
  const Listener listener(server, "http");
  // Whatever happens, the server is not left waiting.
  const std::shared_ptr<void> releaseAll(nullptr, [&](void*) {
    // A shared pointer runs its deleter even when it holds null, so this happens however the test
    // ends, a failed assertion included. Declared after the listener, it runs before the server is
    // stopped.
    const std::scoped_lock lock(mutex);
    allowed = kBytes;
    released.notify_all();
  });
  // Between two bytes the server holds the request on purpose.
  clock.heldRequests = [&] {
    const std::scoped_lock lock(mutex);
    // Once a byte is allowed but not yet sent this gives 0, so the clock does not run ahead of the
    // server.
    return sent == allowed && sent < kBytes ? 1 : 0;
  };
  // The client has read the byte once its watch starts again.
  const auto watchRestarted = [] {
    for (const QDeadlineTimer deadline(kRealPatience); !deadline.hasExpired();) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, kRealStepMilliseconds);
      // After a pause of 6 seconds the old watch has only some 4 left, so a next frame this far
      // off belongs to a new one.
      if (MainLoop().TimeToNextFrame().value_or(0) > Http::kStallSeconds - 1) return true;
    }
    return false;
  };

  const auto response = Web().Send({.url = listener.url});
  for (int byte = 0; byte < kBytes; ++byte) {
    clock.Wait(kPauseSeconds);
    ASSERT_FALSE(response.IsReady()) << "cut after " << byte << " bytes";
    {
      const std::scoped_lock lock(mutex);
      ++allowed;
    }
    released.notify_all();
    // After the last byte the transfer is over.
    if (byte + 1 == kBytes) break;
    // Without this wait the clock could go on before the byte is read, and two pauses, 12 seconds,
    // would fall into one watch.
    EXPECT_TRUE(watchRestarted()) << "byte " << byte;
  }
  clock.Settle();
  ASSERT_TRUE(response.IsReady());
  EXPECT_TRUE(response.Value().Succeeded());
  EXPECT_EQ(response.Value().body, QByteArray(kBytes, 'x'));
}

}  // namespace
}  // namespace brenzo
