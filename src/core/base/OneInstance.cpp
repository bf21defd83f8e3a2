#include "base/OneInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace corvid {

namespace {

// One line: "front", or "open" and the file's path in UTF-8.
QByteArray Encode(const OneInstance::Request& request) {
    if (!request.file) {
        return "front\n";
    }
    const std::u8string path = request.file->u8string();
    return "open " +
           QByteArray(reinterpret_cast<const char*>(path.data()),
                      static_cast<qsizetype>(path.size())) +
           "\n";
}

std::optional<OneInstance::Request> Decode(QByteArray line) {
    line = line.trimmed();
    if (line == "front") {
        return OneInstance::Request{};
    }
    if (line.startsWith("open ") && line.size() > 5) {
        const QByteArray path = line.mid(5);
        return OneInstance::Request{std::filesystem::path(std::u8string(path.begin(), path.end()))};
    }
    return std::nullopt;
}

} // namespace

OneInstance::OneInstance(const QString& dataFolder)
    : name_("corvid-editor-" +
            QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(16)) {}

OneInstance::~OneInstance() = default;

bool OneInstance::HandOver(const Request& request, int waitMs) const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(waitMs)) {
        return false;
    }
    socket.write(Encode(request));
    socket.flush();
    // The running editor answers once it has the request.
    return socket.waitForReadyRead(waitMs) && socket.readAll().startsWith("ok");
}

bool OneInstance::Listen(std::function<void(const Request&)> take) {
    server_ = std::make_unique<QLocalServer>();
    // Only this user may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The socket is made beside its name and renamed over it, so a file left by an editor that
    // crashed is replaced.
    if (!server_->listen(name_)) {
        server_.reset();
        return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this, take = std::move(take)] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, take] {
                if (!socket->canReadLine()) {
                    return;
                }
                const std::optional<Request> request = Decode(socket->readLine(4096));
                socket->write(request ? "ok\n" : "no\n");
                socket->flush();
                if (request) {
                    // Taken once this signal is over (the offer may ask a question), even when
                    // the later start has gone by then.
                    QMetaObject::invokeMethod(
                        this, [take, request] { take(*request); }, Qt::QueuedConnection);
                }
            });
        }
    });
    return true;
}

} // namespace corvid
