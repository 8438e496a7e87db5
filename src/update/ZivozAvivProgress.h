#pragma once
#include "update/UpdateTexts.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QFile;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class ZivozAviv;

// The update progress window: one at a time, built on first use, gone when
// closed. Modes: 0 checking, 1 downloading, 2 checking and unpacking the
// archive, 3 ready to install, 4 installing.
class ZivozAvivProgress : public QWidget
{
    Q_OBJECT
public:
    static ZivozAvivProgress *instance();  // the open window, or a new one
    static bool exists();
    // Closes the open window, if any.
    static void closeWindow();

    MORVANE_ZIVOZAVIVPROGRESS_TEXTS(MORVANE_DECLARE_UPDATE_TEXT)

    void ShowWithMode(qint64 mode, const std::shared_ptr<ZivozAviv> &engine);
    void pbCancel_Action();

    qint64 DisplayMode = 0;
    std::shared_ptr<ZivozAviv> CalledFrom;
    QString TemporaryDirectory;  // this update's own private folder
    QString ZipFile;             // the downloaded archive

    QLabel *cvApplicationIcon = nullptr;
    QLabel *lblSubtitle = nullptr;
    QProgressBar *pbProgress = nullptr;
    QPushButton *pbCancel = nullptr;
    QLabel *lblStatus = nullptr;

    // Text shown when Install is pressed while files are being converted.
    static QString busyText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ZivozAvivProgress();
    void StartDownload();
    void StartExtract();
    void finishExtract(const QString &failure, const QString &calculated, bool signatureOk);
    void StartInstall();
    void stopDownload();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_download;
    QFile *m_zip = nullptr;
    bool m_closed = false;
};
