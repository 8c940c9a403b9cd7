// The blocking GET against a small HTTP server on loopback that the test runs in a thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestJob.h"

using engine::WebRequest;
using engine::WebRequestJob;
using engine::WebResult;

namespace {

// Serves /hello (200), /slow (answers after 3 s unless stopped) and anything else (404), one
// connection at a time, and stops by itself after 20 s.
class LoopbackServer {
 public:
  // Binding to port 0 lets the kernel pick a free port, and getsockname reads back which one, so
  // test runs side by side don't collide. The socket is already listening before the thread
  // starts, so a client may connect as soon as the constructor returns: its connection waits in
  // the backlog until Run accepts it.
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 8);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  // The order matters: the flag ends the loops in Run and Serve, join waits for the thread to
  // leave them, and only then is the listener closed. Closing it earlier would leave the thread
  // polling a descriptor that may already belong to something else.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Run() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      pollfd p{listener_, POLLIN, 0};
      // The 50 ms limit brings the loop back to check stop_ and the end time. A plain blocking
      // accept would leave the destructor stuck in join when no client comes.
      if (poll(&p, 1, 50) <= 0) continue;
      int conn = accept(listener_, nullptr, nullptr);
      if (conn < 0) continue;
      Serve(conn);
      close(conn);
    }
  }
  void Serve(int conn) {
    std::string request;
    char buf[1024];
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd p{conn, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      ssize_t n = recv(conn, buf, sizeof buf, 0);
      // Zero means the client closed before finishing its headers, and a negative value is an
      // error. Either way nobody is left to answer, and Run closes the connection.
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    // In "GET /hello HTTP/1.1" the path starts at index 4 and the next space is at 10, so 10 - 4 =
    // 6 characters give "/hello".
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    std::string status = "200 OK", body = "hello from loopback";
    if (path == "/slow") {
      // The wait is cut into 20 ms naps so that a server being destroyed need not sit out the full
      // three seconds.
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (path != "/hello") {
      status = "404 Not Found";
      body = "no such page";
    }
    std::string reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    // A client that timed out has already closed its end by the time /slow answers. MSG_NOSIGNAL
    // turns that into an error return, where SIGPIPE would end the whole test process.
    send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A loopback port with nothing listening on it.
int ClosedPort() {
  // The socket is bound but never listens, so the kernel names a free port, and after the close a
  // connection to it is refused.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  close(s);
  return ntohs(addr.sin_port);
}

TEST(WebRequest, AnswersAreReportedForReplyNotFoundRefusedAndTimeout) {
  LoopbackServer server;

  WebResult ok = WebRequest::Get(server.Url("/hello"), 5);
  EXPECT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hello from loopback");
  EXPECT_TRUE(ok.error.empty());

  WebResult missing = WebRequest::Get(server.Url("/missing"), 5);
  EXPECT_FALSE(missing.ok);
  // An HTTP error still carries its status and body, whereas requests that got no answer leave the
  // status at 0.
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "no such page");
  EXPECT_EQ(missing.error, "HTTP status 404");

  auto start = std::chrono::steady_clock::now();
  // This is the last request to the server, because its only thread stays in Serve after the
  // client gives up. The 2.5 s bound below lies under the server's 3 s delay, so meeting it shows
  // that the client's own timeout ended the call.
  WebResult slow = WebRequest::Get(server.Url("/slow"), 0.3f);
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(slow.ok);
  EXPECT_EQ(slow.status, 0);
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
  EXPECT_LT(waited, 2.5);

  WebResult refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello", 5);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());
}

TEST(WebRequestJob, RunsAsideUntilDoneAndCanBeDroppedUnfinished) {
  LoopbackServer server;
  {
    // The server holds this one for seconds: it is not done when Start returns, and dropping
    // it lets the test go on.
    auto slow = WebRequestJob::Start(server.Url("/slow"), 5);
    EXPECT_FALSE(slow->done());
    EXPECT_FALSE(slow->result().ok);
  }
  // The first server may still be busy with the dropped /slow request and takes one connection at
  // a time, so /hello goes to a fresh one.
  LoopbackServer other;
  auto job = WebRequestJob::Start(other.Url("/hello"), 5);
  // Ten seconds is longer than the job's own 5 s timeout, so a failing request still finishes and
  // shows its error.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!job->done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(job->done());
  WebResult r = job->result();
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "hello from loopback");

  auto refused = WebRequestJob::Start("http://example.com/", 5);  // refused before any request
  end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!refused->done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(refused->result().error.find("plain http"), std::string::npos);
}

TEST(WebRequest, PlainHttpOnlyForLoopbackAndOtherRefusalsComeBackAsErrors) {
  struct Case {
    std::string url;
    float timeout;
    std::string error;
  } cases[] = {
      {"http://example.com/time", 5, "plain http is refused for example.com; use https"},
      {"http://user@10.1.2.3:80/", 5, "plain http is refused for 10.1.2.3; use https"},
      {"http://127.0.0.1.example.com/", 5, "plain http is refused for 127.0.0.1.example.com; use https"},
      {"ftp://127.0.0.1/file", 5, "unsupported scheme ftp"},
      {"no address", 5, "not a web address"},
      {"http://127.0.0.1/", 0, "the timeout must be a positive number of seconds"},
  };
  for (auto& c : cases) {
    WebResult r = WebRequest::Get(c.url, c.timeout);
    EXPECT_FALSE(r.ok) << c.url;
    EXPECT_EQ(r.status, 0) << c.url;
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.url << ": " << r.error;
  }
  for (const char* host : {"localhost", "LOCALHOST", "127.0.0.1", "127.255.3.4", "::1"})
    EXPECT_TRUE(WebRequest::IsLoopbackHost(host)) << host;
  // Near misses: just outside 127.x.x.x, three parts instead of four, and a last part above 255.
  for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.256", "localhost.evil", "10.0.0.1", ""})
    EXPECT_FALSE(WebRequest::IsLoopbackHost(host)) << host;
}

}  // namespace
