/*
 * A worker thread started by the constructor waits on a listening socket, reads a request up to
 * its blank line, looks the path up in a map and writes one reply. The map is filled before the
 * thread starts and only read afterwards, so it needs no lock; the stop flag and the request count
 * are shared between threads and are atomic. The destructor raises the flag, joins the thread and
 * only then closes the listener, because the thread polls that socket until it ends.
 */
#pragma once
// A small HTTP server for tests on 127.0.0.1 at a port of the system's choice: each path answers with
// a fixed status and body, anything else 404. One connection at a time, closed after each answer.
// ClosedPortAddress gives an address where nothing listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace quarnis::test {

class LocalHttpServer {
public:
    struct Answer {
        Answer(int status_, std::string body_, std::string location_ = {}, bool stall_ = false)
            : status(status_), body(std::move(body_)), location(std::move(location_)), stall(stall_) {}
        int status;
        std::string body;
        // Sent as the Location header when not empty (for redirects).
        std::string location;
        // Promises a much longer body, sends this one and then nothing, until the client hangs up (at
        // most about five seconds).
        bool stall;
    };

    // The port is known and the socket is listening before the thread starts, so a client may
    // connect as soon as the constructor returns; up to then the backlog holds the connection.
    explicit LocalHttpServer(std::map<std::string, Answer> answers) : _answers(std::move(answers)) {
        _listener = Bound(_port);
        if (::listen(_listener, 8) != 0) throw std::runtime_error("LocalHttpServer: listen failed");
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // An idle thread sees the flag within one 20 ms poll, and a stalled answer checks it too.
        // A client that connected but sends nothing can hold the join for up to two seconds.
        _stop = true;
        _thread.join();
        ::close(_listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // Counts requests whose headers arrived in full, 404s included. The count goes up before the
    // reply is sent, so a client that has its answer is already counted.
    int Requests() const { return _requests.load(); }

    static std::string ClosedPortAddress() {
        int port = 0;
        const int socket = Bound(port);
        ::close(socket);
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    static int Bound(int& port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0) throw std::runtime_error("LocalHttpServer: no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port; getsockname then reads back which one it chose,
        // in network byte order.
        address.sin_port = 0;
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            throw std::runtime_error("LocalHttpServer: bind failed");
        }
        socklen_t length = sizeof address;
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        return socket;
    }

    void Serve() {
        while (!_stop) {
            pollfd ready{_listener, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            Reply(connection);
            ::close(connection);
        }
    }

    void Reply(int connection) {
        std::string request;
        char buffer[1024];
        // The headers may arrive in pieces split anywhere, even inside the blank line, so the
        // search runs over all the text so far. Two seconds of silence or a hang-up ends the
        // connection with no reply and no count.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 2000) <= 0) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++_requests;
        // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the two
        // characters "/a". A query string would be part of the key.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const auto found = _answers.find(path);
        const LocalHttpServer::Answer answer =
            found != _answers.end() ? found->second : LocalHttpServer::Answer{404, "none"};
        const std::size_t promised = answer.body.size() + (answer.stall ? 1000000 : 0);
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                            " Test\r\nContent-Length: " + std::to_string(promised) +
                            "\r\nContent-Type: text/html; charset=utf-8\r\n";
        if (!answer.location.empty()) reply += "Location: " + answer.location + "\r\n";
        reply += "Connection: close\r\n\r\n" + answer.body;
        std::size_t sent = 0;
        while (sent < reply.size()) {
            // A send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return instead of a SIGPIPE, which would end the test
            // process.
            const ssize_t wrote = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<std::size_t>(wrote);
        }
        // 250 rounds of 20 ms make the five seconds. Bytes that still arrive are read and dropped;
        // a recv of 0 means the client hung up.
        for (int waited = 0; answer.stall && !_stop && waited < 250; ++waited) {
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 20) > 0 && ::recv(connection, buffer, sizeof buffer, 0) <= 0) return;
        }
    }

    std::map<std::string, LocalHttpServer::Answer> _answers;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

} // namespace quarnis::test
