#include "update/ZivozAvivProgress.h"

#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"
#include "update/UpdateArchive.h"
#include "update/UpdateFeed.h"
#include "update/UpdateUi.h"
#include "update/ZivozAviv.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#define MORVANE_PROGRESS_TEXT(name, english) MORVANE_DEFINE_UPDATE_TEXT(ZivozAvivProgress, name, english)
MORVANE_ZIVOZAVIVPROGRESS_TEXTS(MORVANE_PROGRESS_TEXT)
#undef MORVANE_PROGRESS_TEXT

namespace {

QPointer<ZivozAvivProgress> g_window;

const QString kNoDownload = QStringLiteral("Could not find the downloaded update in the Temporary folder.");
const QString kNoExtracted = QStringLiteral("Could not find the extracted update in the Temporary folder.");

} // namespace

ZivozAvivProgress *ZivozAvivProgress::instance()
{
    if (!g_window)
        g_window = new ZivozAvivProgress();
    return g_window;
}

bool ZivozAvivProgress::exists() { return bool(g_window); }

void ZivozAvivProgress::closeWindow()
{
    if (g_window)
        g_window->close();
}

QString ZivozAvivProgress::busyText()
{
    return QStringLiteral("The update cannot be installed while files are being converted.\n"
                          "Please wait until encoding is finished or cancel converting first.");
}

ZivozAvivProgress::ZivozAvivProgress()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ZivozAvivProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(384, 107);
    cvApplicationIcon = new QLabel(this);
    cvApplicationIcon->setGeometry(21, 14, 64, 64);
    lblSubtitle = updateLabel(this, {108, 14, 256, 20}, 13, true);
    pbProgress = new QProgressBar(this);
    pbProgress->setGeometry(108, 39, 256, 20);
    pbProgress->setRange(0, 0);
    pbProgress->setTextVisible(false);
    pbCancel = new QPushButton(this);
    pbCancel->setGeometry(281, 67, 83, 20);
    pbCancel->setAutoDefault(false);
    lblStatus = updateLabel(this, {108, 67, 161, 20}, 13, false);
    m_network = new QNetworkAccessManager(this);
    connect(pbCancel, &QPushButton::clicked, this, &ZivozAvivProgress::pbCancel_Action);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ZivozAvivProgress::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    if (g_window == this)
        g_window = nullptr;
    stopDownload();
    event->accept();
}

void ZivozAvivProgress::ShowWithMode(qint64 mode, const std::shared_ptr<ZivozAviv> &engine)
{
    DisplayMode = mode;
    CalledFrom = engine;
    if (engine)
        cvApplicationIcon->setPixmap(engine->ApplicationIcon);
    setWindowTitle(kTitle() + QLatin1Char(' ') + UpdateFeed::applicationName());
    lblStatus->setText(QString());
    const bool ready = mode == 3;
    pbProgress->setRange(0, ready ? 1 : 0);
    pbProgress->setValue(ready ? 1 : 0);
    pbCancel->setText(ready ? kInstallAndRelaunchCaption() : kCancelCaption());
    pbCancel->setGeometry(ready ? 214 : 281, 67, ready ? 150 : 83, 20);
    pbCancel->setEnabled(true);
    pbCancel->setDefault(ready);
    switch (mode) {
    case 0:
        lblSubtitle->setText(kCheckingForUpdates());
        break;
    case 1:
        lblSubtitle->setText(kDownloadingUpdate());
        StartDownload();
        break;
    case 2:
        lblSubtitle->setText(kExtractingUpdate());
        pbCancel->setEnabled(false);
        StartExtract();
        break;
    case 3:
        lblStatus->hide();
        lblSubtitle->setText(kReadyToInstall());
        if (CalledFrom)
            CalledFrom->ExtractCompleteMethod();
        break;
    case 4:
        lblSubtitle->setText(kInstallingUpdate());
        pbCancel->setEnabled(false);
        repaint();
        StartInstall();
        break;
    default:
        break;
    }
    // A step that failed has had the window closed; it is never shown again.
    if (!m_closed)
        show();
}

void ZivozAvivProgress::pbCancel_Action()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    switch (DisplayMode) {
    case 0:
        if (engine)
            engine->CheckCancelledMethod();
        close();
        break;
    case 1:
        stopDownload();
        if (!ZipFile.isEmpty())
            QFile::remove(ZipFile);
        if (engine)
            engine->DownloadCancelledMethod();
        close();
        break;
    case 3:
        ShowWithMode(4, engine);
        break;
    default:
        break;
    }
}

void ZivozAvivProgress::stopDownload()
{
    if (m_download) {
        QNetworkReply *reply = m_download;
        m_download.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_zip) {
        m_zip->close();
        delete m_zip;
        m_zip = nullptr;
    }
}

// ---------------------------------------------------------------- download

void ZivozAvivProgress::StartDownload()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    engine->DownloadStartedMethod();
    const QString address = engine->ApplicationInfo ? engine->ApplicationInfo->value(QStringLiteral("DownloadURL"))
                                                    : QString();
    const QUrl url(address);
    if (address.isEmpty() || !updateAddress(url)) {
        engine->DownloadFailedMethod(QStringLiteral("Invalid download URL."));
        return;
    }
    TemporaryDirectory = SpecialFolders::makeJobFolder();
    if (TemporaryDirectory.isEmpty()) {
        engine->DownloadFailedMethod(QStringLiteral("No temporary folder for the update."));
        return;
    }
    ZipFile = TemporaryDirectory + QStringLiteral("/update.zip");
    stopDownload();
    m_zip = new QFile(ZipFile);
    if (!m_zip->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete m_zip;
        m_zip = nullptr;
        engine->DownloadFailedMethod(QStringLiteral("The update file cannot be written."));
        return;
    }
    m_download = m_network->get(updateRequest(url));
    QNetworkReply *reply = m_download;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (m_zip && m_zip->write(reply->readAll()) < 0)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        total = qMax<qint64>(total, 0);
        lblStatus->setText(UpdateFeed::megabytes(received, total, kMBSeparator()));
        // The bar counts in kilobytes so large archives stay within an int.
        pbProgress->setMaximum(int(total / 1024));
        pbProgress->setValue(int(received / 1024));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const std::shared_ptr<ZivozAviv> engine = CalledFrom;
        m_download.clear();
        reply->deleteLater();
        bool written = false;
        if (m_zip) {
            if (reply->isOpen())
                m_zip->write(reply->readAll());
            written = m_zip->flush() && m_zip->error() == QFileDevice::NoError;
            m_zip->close();
            delete m_zip;
            m_zip = nullptr;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString failure;
        if (reply->error() != QNetworkReply::NoError)
            failure = QStringLiteral("Socket error code %1.").arg(int(reply->error()));
        else if (status != 200)
            failure = QStringLiteral("HTTP status %1.").arg(status);
        else if (!written)
            failure = QStringLiteral("The update file cannot be written.");
        if (!failure.isEmpty()) {
            QFile::remove(ZipFile);
            engine->DownloadFailedMethod(failure);
            return;
        }
        engine->DownloadCompleteMethod();
        ShowWithMode(2, engine);
    });
}

// ---------------------------------------------------------------- check and unpack

void ZivozAvivProgress::StartExtract()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    engine->ExtractStartedMethod();
    if (TemporaryDirectory.isEmpty() || !QFileInfo(TemporaryDirectory).isDir() || ZipFile.isEmpty()
        || !QFileInfo(ZipFile).isFile()) {
        engine->ExtractFailedMethod(kNoDownload);
        return;
    }
    const QByteArray digest = UpdateArchive::sha256(ZipFile);
    const QString expected = engine->ApplicationInfo->value(QStringLiteral("Signature"));
    if (!UpdateArchive::signatureValid(digest, expected)) {
        // An archive that fails its signature is never kept.
        QFile::remove(ZipFile);
        ZipFile.clear();
        engine->InvalidSignatureMethod(QString::fromLatin1(digest.toHex()), expected);
        return;
    }
    const QString failure = UpdateArchive::extract(ZipFile, TemporaryDirectory);
    QFile::remove(ZipFile);
    ZipFile.clear();
    if (!failure.isEmpty()) {
        engine->ExtractFailedMethod(failure);
        return;
    }
    const QFileInfo program(TemporaryDirectory + QLatin1Char('/')
                            + QFileInfo(UpdateArchive::runningProgram()).fileName());
    if (!program.isFile() || program.isSymLink()) {
        engine->ExtractFailedMethod(kNoExtracted);
        return;
    }
    ShowWithMode(3, engine);
}

// ---------------------------------------------------------------- install

void ZivozAvivProgress::StartInstall()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    if (Functions::checkIfEncoding()) {
        UpdateUi::current().alert(busyText());
        // Back to the ready state without announcing the extraction again.
        DisplayMode = 3;
        lblSubtitle->setText(kReadyToInstall());
        pbCancel->setEnabled(true);
        return;
    }
    engine->InstallationStartedMethod();
    Properties::isUpdating = true;
    const QString running = UpdateArchive::runningProgram();
    const QString update = TemporaryDirectory + QLatin1Char('/') + QFileInfo(running).fileName();
    QString answer;
    if (running.isEmpty() || !QFileInfo(running).isFile() || TemporaryDirectory.isEmpty()
        || !QFileInfo(update).isFile()) {
        Properties::isUpdating = false;
        engine->InstallationFailedMethod(QStringLiteral(
            "Could not find the extracted update in the Temporary folder or could not find the application's "
            "original location."));
        return;
    }
    const UpdateFeed::Entry &info = *engine->ApplicationInfo;
    answer = UpdateArchive::install(running, update,
                                    info.value(QStringLiteral("Name")) + QStringLiteral(" (")
                                        + info.value(QStringLiteral("CurrentVersion")) + QLatin1Char(')'));
    Properties::isUpdating = false;
    if (answer.compare(QLatin1String("UNAUTHORIZED"), Qt::CaseInsensitive) == 0)
        engine->InstallationCancelledMethod();
    else if (answer.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
        engine->InstallationCompleteMethod(shellPath(running));
    else
        engine->InstallationFailedMethod(QStringLiteral("Installation failed for an unknown reason."));
}
