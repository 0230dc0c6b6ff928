#include <future>
#include <thread>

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
  Listener(httplib::Server& server, const QString& scheme)
      : url(scheme + "://localhost:" + QString::number(server.bind_to_any_port("127.0.0.1"))), _server(server) {
    server.set_keep_alive_max_count(1);
    _thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listener() { _server.stop(); }

  const QString url;

 private:
  httplib::Server& _server;
  std::jthread _thread;
};

// A self-signed certificate, valid from two days ago.
struct Certificate {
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
    QByteArray der(i2d_X509(x509.get(), nullptr), 0);
    auto* out = reinterpret_cast<uchar*>(der.data());
    i2d_X509(x509.get(), &out);
    return QSslCertificate(der, QSsl::Der);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

class HttpClient : public RuntimeTest {
 protected:
  HttpResponse Fetch(const HttpRequest& request) {
    const auto response = Web().Send(request);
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
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });
  const Listener listener(server, "http");
  const HttpResponse response = Fetch({"PUT", listener.url, {{"Authorization", "abc"}}, "{}"});
  EXPECT_EQ(response.status, 401);
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.body, "{}");
  EXPECT_EQ(response.headers.Get("Auth_token"), "abc");
  EXPECT_FALSE(Fetch({.url = "file:///etc/hostname"}).Succeeded());
}

TEST_F(HttpClient, FollowsARedirectToAnotherOriginOnlyWithoutASecret) {
  httplib::Server other;
  std::atomic<int> visits = 0;
  other.Get("/", [&](const auto&, auto&) { ++visits; });
  const Listener otherListener(other, "http");
  server.Get("/", [&](const auto&, auto& response) { response.set_redirect(otherListener.url.toStdString()); });
  const Listener listener(server, "http");

  EXPECT_FALSE(Fetch({.url = listener.url, .headers = {{"Authorization", "abc"}}}).Succeeded());
  EXPECT_EQ(visits, 0);
  EXPECT_TRUE(Fetch({.url = listener.url}).Succeeded());
}

TEST_F(HttpClient, EndsAStalledTransferWithStatusZero) {
  std::promise<void> release;
  std::atomic<int> held = 0;
  server.Get("/", [&](const auto&, auto&) {
    ++held;
    release.get_future().wait();
  });
  const Listener listener(server, "http");
  clock.heldRequests = [&] { return held.load(); };

  const auto response = Web().Send({.url = listener.url});
  clock.Wait(Http::kStallSeconds - 1);
  EXPECT_FALSE(response.IsReady());
  clock.Wait(2);
  release.set_value();
  EXPECT_EQ(response.Value().status, 0);
  EXPECT_FALSE(response.Value().Succeeded());
}

}  // namespace
}  // namespace brenzo
