/*
 * Passes a start's request to an instance that is already running, over a local socket. HandOver
 * connects, writes the encoded request and waits for the disconnect. Listen serves the socket in
 * the first instance and emits requestReceived for each request that decodes.
 */
#include "ui/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace fellstride {

namespace {

constexpr int kHandOverMilliseconds = 3000;

} // namespace

SingleInstance::SingleInstance(QString socketName, QObject* parent)
    : QObject(parent), m_socketName(std::move(socketName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("org.fellstride.fellstride"));
}

bool SingleInstance::HandOver(const StartRequest& request) const {
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    // False when no server accepts within kHandOverMilliseconds.
    if (!socket.waitForConnected(kHandOverMilliseconds)) {
        return false;
    }
    socket.write(Encode(request));
    socket.disconnectFromServer();
    // Unconnected already means the write and close finished at once. Otherwise it waits,
    // returning true only once the disconnect arrives in time.
    return socket.state() == QLocalSocket::UnconnectedState ||
           socket.waitForDisconnected(kHandOverMilliseconds);
}

bool SingleInstance::Listen() {
    m_server = new QLocalServer(this);
    // Only this user may hand requests to the window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    if (m_server->listen(m_socketName)) {
        return true;
    }
    // No one answered HandOver: the socket is left from a start that ended abruptly.
    QLocalServer::removeServer(m_socketName);
    return m_server->listen(m_socketName);
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The request is read only on disconnect, once the sender has written everything and
        // closed. A request that fails to decode is dropped without notice, and the socket is
        // freed either way.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (const std::optional<StartRequest> request = Decode(socket->readAll())) {
                emit requestReceived(*request);
            }
            socket->deleteLater();
        });
    }
}

} // namespace fellstride
