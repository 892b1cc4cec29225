/*
 * Runs an HTTP or HTTPS server on a thread of its own, with WebServer as a thin front for its
 * Site. Each request is recorded and matched with a fault, a handler and a file under one mutex,
 * then answered without it. Bodies go out piece by piece through a callback, and most faults are
 * played out there. The test's threads change the settings under the same mutex, while releases
 * and the stop are atomics that waiting senders poll.
 */
#include "tests/support/web_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tests/support/harness.h"

// The server library is built without the thread sanitizer, which so misses how it guards its statics.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }

namespace waystone::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* c_Host = "127.0.0.1";
// A stalled answer keeps its thread while it waits, so twelve of them at once would hold up
// further requests.
constexpr size_t c_Threads = 12;
constexpr size_t c_PieceSize = 256 << 10;
constexpr auto c_Pause = std::chrono::milliseconds(2);

// Makes a key and a certificate that live in memory, and writes the certificate alone to the file,
// for clients that are to accept it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(const fs::path& certificateFile) {
  constexpr long c_ValidSeconds = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(c_Host).data(), -1, -1, 0);
  // The issuer is the subject itself, which with the signature by its own key makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago, so a client whose clock is a little behind accepts it as well.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -c_ValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), c_ValidSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the name, the dates and the key, so it comes after them.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

WebServer::Request RequestOf(const httplib::Request& received) {
  // The target stays as it was sent, and only the path is reduced. One pass can leave a pair
  // behind, as "///a" turns into "//a" first, hence the loop.
  WebServer::Request request{received.method, received.path, received.target};
  while (Contains(request.path, "//")) request.path = Replace(request.path, "//", "/");
  // Of headers with the same name the last one is kept.
  for (const auto& [name, value] : received.headers) request.headers[ToLower(name)] = value;
  return request;
}

}  // namespace

// The server's callbacks and its thread hold `this`, so a Site must stay where it was made.
// WebServer keeps it behind a pointer.
class WebServer::Site {
 public:
  // `times` counts down to 0, which means no fault. A negative count never runs out.
  struct Spoiling {
    Fault fault = Fault::None;
    int times = 0;
  };

  explicit Site(Security security) : m_Security(security) {
    static int s_Count = 0;
    // Numbered, so that servers of one process do not overwrite each other's certificate. A plain
    // server has the name but writes no file.
    certificateFile = ScratchFolder() / Format("server{0}.pem", ++s_Count);
    m_Server = security == Security::Plain ? std::make_unique<httplib::Server>()
                                           : MakeSelfSignedServer(certificateFile);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(c_Threads); };
    m_Server->set_tcp_nodelay(true);
    // One request for each connection, so an idle client does not keep a thread.
    m_Server->set_keep_alive_max_count(1);
    m_Server->Get(".*",
                  [this](const auto& request, auto& response) { Respond(RequestOf(request), response); });
    m_Server->Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
      Request whole = RequestOf(request);
      // The library would take the body apart by its type.
      const_cast<httplib::Request&>(request).headers.erase("Content-Type");
      // The value after the comma tells the library to read on.
      read([&](const char* data, size_t size) { return whole.body.append(data, size), true; });
      Respond(whole, response);
    });
    // Bound before the thread starts, so the port is known and a failure is thrown to whoever
    // makes the server.
    m_Port = m_Server->bind_to_any_port(c_Host);
    if (m_Port < 0) throw Error("no free port on {0}", c_Host);
    // The wait after this means that neither a first request nor an early stop can come before the
    // server runs.
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
  }

  ~Site() {
    // Set first, so that stalled and endless answers give up their threads. The server waits for
    // those threads before its own can be joined.
    m_Stopping = true;
    m_Server->stop();
    m_Thread.join();
  }

  std::string url() const {
    return Format("{0}://{1}:{2}", m_Security == Security::Plain ? "http" : "https", c_Host, m_Port);
  }

  fs::path certificateFile;
  std::atomic<int> releases = 0;

  /// Guards the four members below.
  std::mutex mutex;
  fs::path folder;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::map<std::string, Spoiling> faults;
  std::vector<Request> requests;

 private:
  // Takes copies of what it needs and unlocks before it answers. A handler can thus call the
  // WebServer's methods without a deadlock, and a slow answer does not hold up the others.
  void Respond(const Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Taken as the request comes in. A Release before this does not count for it, and one after it
    // does, even if the body has not yet reached its half.
    const int releasesBefore = releases;
    requests.push_back(request);
    const Fault fault = TakeFault(request.path);
    // An unknown path gets an empty handler here, which leads on to the folder.
    const auto handler = handlers[request.path];
    // Joined as text, since the path begins with a slash and the `/` operator would drop the
    // folder for it.
    const fs::path file = folder.empty() ? fs::path() : fs::path(folder.native() + request.path);
    lock.unlock();

    // Comes before the handler, which does not run then. The request has been recorded all the
    // same.
    if (fault == Fault::Error500) {
      response.status = 500;
    } else if (handler) {
      const Reply reply = handler(request);
      response.status = reply.status;
      for (const auto& [name, value] : reply.headers) response.set_header(name, value);
      Send(std::make_shared<std::istringstream>(reply.body), reply.body.size(), fault, releasesBefore,
           response);
    } else if (FileExists(file)) {
      Send(std::make_shared<std::ifstream>(file), fs::file_size(file), fault, releasesBefore, response);
    } else {
      response.status = 404;
    }
  }

  // Needs the mutex. With a count of 2, two answers are spoiled and the third is normal.
  Fault TakeFault(const std::string& path) {
    Spoiling& spoiling = faults[path];
    if (spoiling.times == 0) return Fault::None;
    if (spoiling.times > 0) --spoiling.times;
    return spoiling.fault;
  }

  void Send(std::shared_ptr<std::istream> body, size_t size, Fault fault, int releasesBefore,
            httplib::Response& response) {
    // The provider sets the type itself, so one from the handler is taken out of the headers to
    // avoid sending it twice.
    const std::string type = response.has_header("Content-Type") ? response.get_header_value("Content-Type")
                                                                 : "application/octet-stream";
    if (fault == Fault::Endless) return SendEndless(std::move(body), type, response);
    // Without a body there is nothing to stall, drop or corrupt. Endless is dealt with above, as
    // it has zeros to send even so.
    if (size == 0) return;
    const size_t half = size / 2;
    response.headers.erase("Content-Type");
    // The library calls this with the offset reached until `size` bytes are sent, after Send has
    // returned. The copied pointer keeps the stream open until then.
    response.set_content_provider(size, type, [=, this](size_t offset, size_t, httplib::DataSink& sink) {
      // False ends the connection short of the length that was announced.
      if (offset == half && fault == Fault::Drop) return false;
      if (offset == half && fault == Fault::Stall && !WaitForRelease(releasesBefore, sink)) return false;
      // No piece crosses the half, so an offset meets it exactly. A body of 600,000 bytes goes out
      // as 262,144 and 37,856, then the same again.
      std::string piece(std::min(c_PieceSize, (offset < half ? half : size) - offset), '\0');
      body->read(piece.data(), std::ssize(piece));
      if (offset == 0 && fault == Fault::Corrupt) piece[0] ^= 1;
      return sink.write(piece.data(), piece.size());
    });
  }

  void SendEndless(std::shared_ptr<std::istream> body, const std::string& type, httplib::Response& response) {
    response.headers.erase("Content-Type");
    response.set_chunked_content_provider(type, [=, this](size_t, httplib::DataSink& sink) {
      std::string piece(c_PieceSize, '\0');
      body->read(piece.data(), std::ssize(piece));  // past the end the piece stays zeros
      return !m_Stopping && sink.write(piece.data(), piece.size());
    });
  }

  /// False when the client has left, or the server is ending.
  bool WaitForRelease(int releasesBefore, httplib::DataSink& sink) const {
    // Release raises the count, so one call frees all the answers that wait on an older number.
    while (releases == releasesBefore) {
      if (m_Stopping || !sink.is_writable()) return false;
      std::this_thread::sleep_for(c_Pause);
    }
    return true;
  }

  Security m_Security;
  std::unique_ptr<httplib::Server> m_Server;
  int m_Port = 0;
  std::atomic<bool> m_Stopping = false;
  std::thread m_Thread;
};

WebServer::WebServer(Security security) : m_Site(std::make_unique<Site>(security)) {}
// Defined here because the header knows Site by name alone and could not destroy it.
WebServer::~WebServer() = default;

std::string WebServer::url() const { return m_Site->url(); }
fs::path WebServer::certificateFile() const { return m_Site->certificateFile; }

void WebServer::Serve(fs::path folder) {
  const std::lock_guard lock(m_Site->mutex);
  m_Site->folder = std::move(folder);
}

void WebServer::Answer(const std::string& path, Reply reply) {
  // The handler keeps the reply and gives out a copy each time, so it serves any number of
  // requests.
  Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void WebServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(m_Site->mutex);
  m_Site->handlers[path] = std::move(handler);
}

// A count of 0 takes an earlier fault away.
void WebServer::Fail(const std::string& path, Fault fault, int times) {
  const std::lock_guard lock(m_Site->mutex);
  m_Site->faults[path] = {fault, times};
}

void WebServer::Release() { ++m_Site->releases; }

std::vector<WebServer::Request> WebServer::requests() const {
  const std::lock_guard lock(m_Site->mutex);
  return m_Site->requests;
}

std::vector<std::string> WebServer::paths() const {
  std::vector<std::string> paths;
  // Goes over a copy, so the mutex is not held here.
  for (const Request& request : requests()) paths.push_back(request.path);
  return paths;
}

void WebServer::ForgetRequests() {
  const std::lock_guard lock(m_Site->mutex);
  m_Site->requests.clear();
}

}  // namespace waystone::test
