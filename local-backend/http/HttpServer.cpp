/*
 * Runs an HTTP server on the loopback address, with a thread for each connection. Listener binds
 * its port when constructed, and Start launches the thread that accepts clients. Each request is
 * converted and given to the handler, whose reply is sent back; without a reply the connection is
 * cut. The sockets in use are kept in a set, so that Stop can shut them down and wake the threads
 * that block on them.
 */
#include "local-backend/http/HttpServer.h"

#include <future>
#include <list>
#include <poll.h>
#include <set>

#include <httplib.h>

namespace brenzo::backend {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr size_t kLargestBody = 1 << 20;

// Unlike a pool, this never makes a request wait behind those that are being held.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  // Clears out finished threads first, so that the list does not grow with each connection. Only
  // those that are ready may go, as the destructor of a future from std::async waits for its
  // thread.
  void enqueue(std::function<void()> serve) override {
    _threads.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    _threads.push_back(std::async(std::launch::async, std::move(serve)));
  }

  // Waits for all threads, through those same destructors. It returns only once their connections
  // have ended.
  void shutdown() override { _threads.clear(); }

 private:
  std::list<std::future<void>> _threads;
};

// A client's socket, as the library reads and writes it.
class Connection : public httplib::Stream {
 public:
  explicit Connection(socket_t client) : _socket(client) {}

  // Always saying yes sends the library straight into recv, which blocks until data arrives or the
  // socket is shut down.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* data, size_t size) override { return ::recv(_socket, data, size, 0); }
  // MSG_NOSIGNAL turns writing to a closed connection into an error; otherwise SIGPIPE would by
  // default end the process.
  ssize_t write(const char* data, size_t size) override { return ::send(_socket, data, size, MSG_NOSIGNAL); }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return _socket; }

 private:
  socket_t _socket;
};

// Looks without waiting. Only an event, meaning that the client has closed its side or the
// connection failed, counts as closed; an error of poll itself does not.
bool IsOpen(socket_t client) {
  pollfd hangUp{.fd = client, .events = POLLRDHUP};
  return ::poll(&hangUp, 1, 0) <= 0;
}

// Passes on the query as it was sent, still encoded, and leaves out the headers that the library
// adds to those of the client.
Request Convert(const httplib::Request& from) {
  static const std::set<std::string> kAddedByLibrary = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"};
  Request request{.method = from.method, .path = from.path, .body = from.body};
  if (const size_t mark = from.target.find('?'); mark != std::string::npos)
    request.query = from.target.substr(mark + 1);
  for (const auto& header : from.headers) {
    if (!kAddedByLibrary.contains(header.first)) request.headers.push_back(header);
  }
  return request;
}

}  // namespace

// The library's server with the sockets in our own hands: it could neither drop a connection nor stop without waiting
// for the idle ones.
class HttpServer::Listener : public httplib::Server {
 public:
  explicit Listener(int wantedPort) {
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_payload_max_length(kLargestBody);
    // The default would also set SO_REUSEPORT, under which two servers share a port unnoticed.
    set_socket_options([](socket_t listener) {
      const int on = 1;
      ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Either way of binding gives -1 on failure, so one check covers both.
    _port = wantedPort == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, wantedPort) ? wantedPort : -1;
    if (_port < 0) {
      throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort) +
                               ": it is taken or not allowed (--port 0 takes any free one)");
    }
    ::listen(svr_sock_, SOMAXCONN);  // with the library's backlog of 5, a burst of requests waits a second
  }

  ~Listener() override {
    // The accepting thread uses this object, and destroying a std::thread that is still joinable
    // would end the process.
    Stop();
    if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
  }

  int Port() const { return _port; }

  void Start(HttpServer::Handler handler) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
      // The copy is needed because the callback may run on another thread, where `_currentClient`
      // has a different value.
      const socket_t client = _currentClient;
      std::optional<Reply> reply = handler(Convert(request), [client] { return IsOpen(client); });
      if (!reply) {
        ::shutdown(client, SHUT_RDWR);
        // The socket is only shut down here; process_and_close_socket closes it after taking it
        // off the list.
        return;
      }
      response.status = reply->status;
      response.set_content(reply->body, reply->contentType);
      for (const auto& [name, value] : reply->headers) response.set_header(name, value);
    };
    Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    _acceptor = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();  // until then, stop() would do nothing
  }

  // A second call finds no thread to join and returns. New clients are cut off first, then the
  // open ones, and only then is the thread joined, since it waits for the connections to end.
  void Stop() {
    if (!_acceptor.joinable()) return;
    stop();
    {
      // This lock must end before the join: each connection's thread needs `_mutex` to take its
      // client off the list.
      const std::scoped_lock lock(_mutex);
      _stopping = true;
      for (const socket_t client : _clients) ::shutdown(client, SHUT_RDWR);
    }
    _acceptor.join();
  }

 private:
  bool process_and_close_socket(socket_t client) override {
    if (Admit(client)) {
      _currentClient = client;
      Connection connection(client);
      bool closed = false;
      // Ranges are left to the handler: the library mislabels one that runs past the end.
      process_request(connection, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
    }
    // The lock covers both steps. Once closed, the number can go to a new connection, and a stale
    // entry would make Stop shut down the wrong one.
    const std::scoped_lock lock(_mutex);
    _clients.erase(client);
    ::close(client);
    return true;
  }

  // Adding the client and reading `_stopping` under one lock leaves no gap: either Stop finds the
  // client in the set, or the client sees the flag. A refused client is entered too, and its
  // caller removes it.
  bool Admit(socket_t client) {
    const std::scoped_lock lock(_mutex);
    _clients.insert(client);
    return !_stopping;
  }

  // The library does not hand the socket to the request handler, so it is passed through the
  // thread that serves the connection.
  static inline thread_local socket_t _currentClient = INVALID_SOCKET;

  int _port = 0;
  std::thread _acceptor;
  std::mutex _mutex;
  std::set<socket_t> _clients;
  bool _stopping = false;
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>(port)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return _listener->Port(); }

std::string HttpServer::Url() const { return std::string("http://") + kHost + ":" + std::to_string(Port()); }

void HttpServer::Start(Handler handler) { _listener->Start(std::move(handler)); }

void HttpServer::Stop() { _listener->Stop(); }

std::map<std::string, std::string> ParseQuery(const std::string& query) {
  httplib::Params values;
  httplib::detail::parse_query_text(query, values);
  // Going from a multimap to a map keeps a single value for a name that occurs more than once.
  return {values.begin(), values.end()};
}

}  // namespace brenzo::backend
