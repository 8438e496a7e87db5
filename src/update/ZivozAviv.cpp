#include "update/ZivozAviv.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

ZivozAviv::ZivozAviv() : m_network(new QNetworkAccessManager(this)) {}

ZivozAviv::~ZivozAviv() = default;

QString ZivozAviv::updateServer() { return QStringLiteral("https://www.morvane.app"); }

void ZivozAviv::CheckForUpdates()
{
    const QUrl url(AppCastURL);
    if (!url.isValid() || url.scheme().isEmpty()) {
        emit checkFailed(QStringLiteral("Invalid update address."));
        deleteLater();
        return;
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            emit feedReceived(reply->readAll());
        else
            emit checkFailed(reply->errorString());
        deleteLater();
    });
}
