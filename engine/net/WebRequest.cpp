/*
 * Checks an address, runs it as a libcurl GET and turns the ending into a WebResult. Open parses
 * the URL, applies the scheme and timeout rules and sets up the curl handle; Finish reads the
 * outcome from that same handle. Get runs the transfer between the two, but another driver can
 * take the handle from Open and call Finish itself. The body gathers inside the transfer object,
 * which therefore has to outlive the run.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/net/detail/WebTransfer.h"

namespace engine {

namespace {

struct Url {
  std::string scheme;
  std::string host;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// scheme "://" [userinfo "@"] host [":" port] [path...]
bool ParseUrl(std::string_view url, Url& out) {
  size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return false;
  out.scheme = Lower(url.substr(0, sep));
  std::string_view rest = url.substr(sep + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty()) return false;
  // An IPv6 address has colons of its own, so the first colon cannot mark its port. "[::1]:8080"
  // gives "::1", without the brackets, which is the form IsLoopbackHost compares.
  if (authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    out.host = Lower(authority.substr(1, close - 1));
  } else {
    out.host = Lower(authority.substr(0, authority.find(':')));
  }
  return !out.host.empty();
}

// libcurl takes any return value other than the byte count offered as a write error, which Finish
// reports as a reply that is too large. The chunk that would pass the limit is not appended; a
// body of exactly the limit is accepted.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t n = size * count;
  if (body->size() + n > WebRequest::kMaxBodyBytes) return 0;  // makes the transfer fail
  body->append(data, n);
  return n;
}

// Runs before the first handle is made; call_once makes threads that arrive together wait until
// the one initialisation is over.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool WebRequest::IsLoopbackHost(std::string_view hostIn) {
  std::string host = Lower(hostIn);
  if (host == "localhost" || host == "::1" || host == "0:0:0:0:0:0:0:1") return true;
  // 127.x.y.z with four decimal parts
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 0;
  size_t i = 0;
  // The bound includes size() so that a trailing dot yields one more, empty part, which is
  // refused.
  while (i <= host.size()) {
    size_t dot = host.find('.', i);
    std::string_view part(host.data() + i, (dot == std::string::npos ? host.size() : dot) - i);
    if (part.empty() || part.size() > 3) return false;
    int v = 0;
    for (char c : part) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      v = v * 10 + (c - '0');
    }
    if (v > 255) return false;
    ++parts;
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  return parts == 4;
}

std::unique_ptr<WebTransfer> WebTransfer::Open(const std::string& url, float timeoutSeconds, WebResult& failure) {
  Url parsed;
  if (!ParseUrl(url, parsed)) {
    failure.error = "not a web address: " + url;
    return nullptr;
  }
  bool loopback = WebRequest::IsLoopbackHost(parsed.host);
  if (parsed.scheme == "http") {
    if (!loopback) {
      failure.error = "plain http is refused for " + parsed.host + "; use https";
      return nullptr;
    }
  } else if (parsed.scheme != "https") {
    failure.error = "unsupported scheme " + parsed.scheme + " (http for loopback, https otherwise)";
    return nullptr;
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds)) {
    failure.error = "the timeout must be a positive number of seconds";
    return nullptr;
  }

  GlobalInit();
  auto transfer = std::unique_ptr<WebTransfer>(new WebTransfer());
  transfer->url_ = url;
  transfer->handle_ = curl_easy_init();
  if (!transfer->handle_) {
    failure.error = "the web client could not be started";
    return nullptr;
  }
  // 1.5 seconds becomes 1500. A tiny timeout such as 0.0001 would round to 0, which libcurl reads
  // as no timeout, hence the minimum of 1.
  transfer->timeoutMs_ = std::max(1L, std::lround(timeoutSeconds * 1000.0f));
  CURL* h = transfer->handle_;
  curl_easy_setopt(h, CURLOPT_URL, transfer->url_.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
  // A redirect could lead to a host the rules above have not checked. A 3xx reply therefore ends
  // the transfer and becomes a status error in Finish.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, transfer->timeoutMs_);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, transfer->timeoutMs_);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect);
  // Points into the transfer itself, which lives on the heap, so the address holds when the
  // unique_ptr is moved.
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer->result_.body);
  curl_easy_setopt(h, CURLOPT_USERAGENT, "trio");
  // A loopback address is never sent through a proxy.
  if (loopback) curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, transfer->errorText_);
  return transfer;
}

WebTransfer::~WebTransfer() {
  if (handle_) curl_easy_cleanup(handle_);
}

WebResult WebTransfer::Finish(int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  // Moves the body out, so Finish is meant to be called once per transfer.
  WebResult result = std::move(result_);
  long status = 0;
  // Read before the code is looked at, so a transfer that broke off after the headers still
  // reports its status.
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    if (code == CURLE_OPERATION_TIMEDOUT)
      result.error = "timed out after " + std::to_string(timeoutMs_) + " ms";
    else if (code == CURLE_WRITE_ERROR)
      result.error = "the reply is larger than " + std::to_string(WebRequest::kMaxBodyBytes) + " bytes";
    else
      result.error = errorText_[0] ? errorText_ : curl_easy_strerror(code);
    return result;
  }
  if (status < 200 || status >= 300) {
    result.error = "HTTP status " + std::to_string(status);
    return result;
  }
  result.ok = true;
  return result;
}

WebResult WebRequest::Get(const std::string& url, float timeoutSeconds) {
  WebResult failure;
  std::unique_ptr<WebTransfer> transfer = WebTransfer::Open(url, timeoutSeconds, failure);
  if (!transfer) return failure;
  return transfer->Finish(curl_easy_perform(transfer->handle()));
}

}  // namespace engine
