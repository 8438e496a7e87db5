#include "update/ZivozAvivDialog.h"

#include "text/Translations.h"
#include "update/UpdateUi.h"
#include "update/ZivozAviv.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QScreen>

#define MORVANE_DIALOG_TEXT(name, english) MORVANE_DEFINE_UPDATE_TEXT(ZivozAvivDialog, name, english)
MORVANE_ZIVOZAVIVDIALOG_TEXTS(MORVANE_DIALOG_TEXT)
#undef MORVANE_DIALOG_TEXT

namespace {

QPointer<ZivozAvivDialog> g_dialog;

} // namespace

QVariant ReleaseNotesView::loadResource(int, const QUrl &) { return {}; }

ZivozAvivDialog *ZivozAvivDialog::instance()
{
    if (!g_dialog)
        g_dialog = new ZivozAvivDialog();
    return g_dialog;
}

bool ZivozAvivDialog::exists() { return bool(g_dialog); }

ZivozAvivDialog::ZivozAvivDialog()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("ZivozAvivDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle());
    resize(586, 369);
    setMinimumSize(586, 369);
    cvApplicationIcon = new QLabel(this);
    cvApplicationIcon->setGeometry(21, 20, 64, 64);
    lblSubtitle = updateLabel(this, {108, 14, 457, 20}, 13, true);
    lblDescription = updateLabel(this, {108, 40, 457, 29}, 11, false);
    lblDescription->setWordWrap(true);
    lblReleasenotes = updateLabel(this, {108, 80, 457, 17}, 11, true);
    lblReleasenotes->setText(kReleaseNotes());
    hvReleasenotes = new ReleaseNotesView(this);
    hvReleasenotes->setGeometry(108, 101, 458, 212);
    hvReleasenotes->setFrameShape(QFrame::Box);
    hvReleasenotes->setOpenLinks(false);
    hvReleasenotes->setOpenExternalLinks(false);
    connect(hvReleasenotes, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (InitialReleasenotesLoaded)
            UpdateUi::current().openInBrowser(url.toString());
    });
    pbInstallUpdate = new QPushButton(this);
    pbInstallUpdate->setDefault(true);
    pbRemindMeLater = new QPushButton(kRemindMeLaterCaption(), this);
    pbSkipThisVersion = new QPushButton(kSkipThisVersionCaption(), this);
    for (QPushButton *b : {pbRemindMeLater, pbSkipThisVersion})
        b->setAutoDefault(false);
    connect(pbInstallUpdate, &QPushButton::clicked, this, &ZivozAvivDialog::pbInstallUpdate_Action);
    connect(pbRemindMeLater, &QPushButton::clicked, this, &ZivozAvivDialog::pbRemindMeLater_Action);
    connect(pbSkipThisVersion, &QPushButton::clicked, this, &ZivozAvivDialog::pbSkipThisVersion_Action);
    m_network = new QNetworkAccessManager(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ZivozAvivDialog::resizeEvent(QResizeEvent *)
{
    // Anchored as laid out at 586 x 369: the notes grow, the buttons follow the edges.
    const int dw = width() - 586, dh = height() - 369;
    lblSubtitle->resize(457 + dw, 20);
    lblDescription->resize(457 + dw, 29);
    lblReleasenotes->resize(457 + dw, 17);
    hvReleasenotes->resize(458 + dw, 212 + dh);
    pbInstallUpdate->setGeometry(439 + dw, 329 + dh, 127, 20);
    pbRemindMeLater->setGeometry(281 + dw, 329 + dh, 146, 20);
    pbSkipThisVersion->setGeometry(108, 329 + dh, 146, 20);
}

void ZivozAvivDialog::closeEvent(QCloseEvent *event)
{
    if (g_dialog == this)
        g_dialog = nullptr;
    if (m_notes)
        m_notes->abort();
    event->accept();
}

void ZivozAvivDialog::ShowFromObject(const std::shared_ptr<ZivozAviv> &engine)
{
    CalledFrom = engine;
    const UpdateFeed::Entry &info = *engine->ApplicationInfo;
    const QString name = info.value(QStringLiteral("Name"));
    cvApplicationIcon->setPixmap(engine->ApplicationIcon);
    lblSubtitle->setText(kSubtitlePart1() + QLatin1Char(' ') + name + QLatin1Char(' ') + kSubtitlePart2());
    lblDescription->setText(name + QLatin1Char(' ') + info.value(QStringLiteral("NewestVersion")) + QLatin1Char(' ')
                            + kDescriptionPart1() + QLatin1Char(' ') + info.value(QStringLiteral("CurrentVersion"))
                            + QStringLiteral(". ") + kDescriptionPart2());
    loadReleaseNotes(info.value(QStringLiteral("ReleasenotesURL")));
    pbSkipThisVersion->setVisible(engine->AllowVersionSkip);
    pbRemindMeLater->setText(engine->RequireUpdateInstall ? kQuitCaption() : kRemindMeLaterCaption());
    pbInstallUpdate->setText(engine->AllowUpdateInstall ? kInstallUpdateCaption() : kMoreInformationCaption());
    show();
}

void ZivozAvivDialog::loadReleaseNotes(const QString &address)
{
    if (m_notes)
        m_notes->abort();
    const QUrl url(address);
    if (!updateAddress(url)) {
        hvReleasenotes->clear();
        return;
    }
    m_notes = m_network->get(updateRequest(url));
    QNetworkReply *reply = m_notes;
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > ZivozAviv::kMaxPageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200)
            hvReleasenotes->setHtml(QString::fromUtf8(reply->readAll()));
        InitialReleasenotesLoaded = true;
    });
}

void ZivozAvivDialog::pbInstallUpdate_Action()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    const QString caption = pbInstallUpdate->text();
    close();
    if (caption == kInstallUpdateCaption()) {
        UpdateUi::current().showProgress(1, engine);
        engine->InstallUpdateButtonClickedMethod();
    } else if (caption == kMoreInformationCaption()) {
        UpdateUi::current().openInBrowser(engine->ApplicationInfo->value(QStringLiteral("WebpageURL")));
        engine->MoreInformationButtonClickedMethod();
    }
}

void ZivozAvivDialog::pbRemindMeLater_Action()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    const QString caption = pbRemindMeLater->text();
    close();
    if (caption == kRemindMeLaterCaption())
        engine->RemindMeLaterButtonClickedMethod();
    else
        engine->QuitButtonClickedMethod();
}

void ZivozAvivDialog::pbSkipThisVersion_Action()
{
    const std::shared_ptr<ZivozAviv> engine = CalledFrom;
    engine->SkipVersionButtonClickedMethod();
    close();
}
