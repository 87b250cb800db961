#include "ui/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace flumox {
namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");

// A live game accepts at once; a missing or stale name is refused at once.
// The limit only bounds a game that hangs.
constexpr int ConnectMs = 100;
constexpr int WriteMs = 100;

}  // namespace

QString InstanceServerName(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray key = canonical.toUtf8() + '\0' + QByteArray::number(::getuid());
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("flumox-") + hash;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the toolkit puts the bare name in the temporary folder.
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AskRunningToRaise() {
    QLocalSocket socket;
    socket.connectToServer(name_, QIODevice::WriteOnly);
    if (!socket.waitForConnected(ConnectMs)) return false;
    socket.write(RaiseRequest);
    const bool sent = socket.waitForBytesWritten(WriteMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

SingleInstance::Claim SingleInstance::ClaimFolder() {
    if (AskRunningToRaise()) return Claim::HandedOver;
    if (Listen()) return Claim::Ours;
    // The name is taken: by a game that started a moment ago, or left behind
    // by one that was killed.
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        if (AskRunningToRaise()) return Claim::HandedOver;
        QLocalServer::removeServer(name_);
        if (Listen()) return Claim::Ours;
    }
    qWarning("Flumox: another start in this folder will not be noticed (%s)", qPrintable(server_->errorString()));
    return Claim::Ours;
}

bool SingleInstance::Listen() {
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    }
    return server_->listen(name_);
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const auto readRequest = [this, socket] {
            if (socket->readAll().contains(RaiseRequest)) emit RaiseRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readRequest();  // the request may have come with the connection
    }
}

void BringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace flumox
