#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The server's side of the game protocol. It shares no code with the client, so that each checks
// the other.
namespace waystone::server {

// The encodings, for building payloads.
std::string Int32(int32_t value);
std::string Size(size_t size);
std::string Text(std::string_view text);
/// Little-endian, as the client's stream reads a double.
std::string Double(double value);

std::string Response(int sendId, int state, std::string_view payload);
std::string Push(std::string_view payload);
/// Round any number of messages.
std::string Frame(std::string_view messages);

/// Takes values off the front of some bytes. Throws std::out_of_range at their end.
struct Decoder {
  std::string_view Take(size_t count);
  int32_t TakeInt32();
  size_t TakeSize();
  std::string TakeText() { return std::string(Take(TakeSize())); }

  std::string_view rest;
};

struct Request {
  int client = 0;
  int sendId = 0;
  std::string interface;
  std::string operation;
  std::string arguments;
};

/// Listens on a free port of the loopback address. It has no thread: everything happens in Poll.
/// Clients are numbered from 1; one that breaks the protocol is dropped.
class GameServer {
 public:
  GameServer();
  GameServer(const GameServer&) = delete;
  ~GameServer();

  int port() const { return m_Port; }
  int clientCount() const { return static_cast<int>(m_Clients.size()); }
  int lastClient() const { return m_LastClient; }

  /// Accepts, reads and writes what it can, waiting at most this long for something to do.
  void Poll(int milliseconds = 0);
  /// Nothing happens for a client that is gone.
  void Send(int client, std::string_view bytes);
  /// `abruptly` resets the connection.
  void Drop(int client, bool abruptly = false);

  std::function<void(const Request&)> onRequest;

 private:
  struct Client {
    int socket;
    std::string received;
    std::string unsent;
  };

  void Accept();
  static void Flush(Client& client);
  void Receive(int client);
  /// False when no whole request is there yet.
  bool HandleRequest(int client);

  int m_Listener;
  int m_Port = 0;
  int m_LastClient = 0;
  std::map<int, Client> m_Clients;
};

}  // namespace waystone::server
