#pragma once

// One window per user: the first start listens on a local socket in the user's
// runtime folder, and a later start hands its request there and ends.

#include "ui/StartRequest.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace fellstride {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket's name; the default lies in the user's runtime folder.
    explicit SingleInstance(QString socketName = DefaultSocketName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultSocketName();

    // True when a running instance took the request.
    bool HandOver(const StartRequest& request) const;
    // Answers later starts from now on; false when the socket cannot be made.
    bool Listen();

signals:
    // A later start's request (empty when it gave no files).
    void requestReceived(const fellstride::StartRequest& request);

private:
    void OnConnection();

    QString m_socketName;
    QLocalServer* m_server = nullptr;
};

} // namespace fellstride
