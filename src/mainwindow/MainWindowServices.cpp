#include "mainwindow/BundlePictures.h"
#include "mainwindow/FadeModule.h"
#include "mainwindow/Graphics.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "model/QueueQueries.h"
#include "platform/Executable.h"
#include "platform/Framework.h"
#include "platform/SleepInhibitor.h"
#include "settings/SettingsPages.h"
#include "text/Translations.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
int itrunc(double v) { return int(std::trunc(v)); }
constexpr quint32 kShadowColour = 0x00373737;  // 55, 55, 55, opaque
}

// ---------------------------------------------------------------- page changes

void MainWindow::ChangePanel(qint64 page)
{
    if (PagePanelListboxMergingISO->Value() == page)
        return;
    Properties::changetoPage = page;
    FadeModule::FadeOut(PagePanel1);
    TimerPagePanelListboxMergingISOFader->setSingleShot(true);
    TimerPagePanelListboxMergingISOFader->start();
}

void MainWindow::FadeAndChangePanel(qint64 page)
{
    FadeModule::FadeOut(PagePanel1);
    Properties::changetoPage = page;
    TimerFader->setSingleShot(true);
    TimerFader->start();
}

void MainWindow::TimerFader_Action()
{
    TimerFader->stop();
    PagePanel1->setValue(int(Properties::changetoPage));
    FadeModule::FadeIn(PagePanel1);
}

void MainWindow::TimerPagePanelListboxMergingISOFader_Action()
{
    TimerPagePanelListboxMergingISOFader->stop();
    PagePanelListboxMergingISO->setValue(int(Properties::changetoPage));
    FadeModule::FadeIn(PagePanel1);
}

void MainWindow::TimerBugBypass_Action()
{
    TimerBugBypass->stop();
    PagePanel2->setValue(1);
    PagePanel2->setValue(0);
}

// ---------------------------------------------------------------- services

void MainWindow::CGSetShadow(Graphics &g, qint64 horizontal, qint64 vertical, double blur, quint32 colour)
{
    // The vertical offset counts downward on screen.
    g.SetShadow(double(horizontal), double(vertical), blur, shadowColour(colour));
}

void MainWindow::CGClearShadow(Graphics &g) { g.ClearShadow(); }

UserNotification MainWindow::Create(const FileRef &file, const QString &title)
{
    UserNotification n;
    n.Title = title;
    n.informativeText = file ? file->name() : QString();
    n.responsePlaceholder = file ? file->nativePath() : QString();
    n.actionButtonTitle = QStringLiteral("Show");
    n.hasActionButton = true;
    return n;
}

void MainWindow::deliver(const UserNotification &notification)
{
    if (mNotification)
        mNotification->deliverNotification(notification);
}

void MainWindow::refreshToolbar()
{
    for (DrawnCanvas *c : {Canvas2, Canvas4, Canvas5, Canvas6, Canvas7, Canvas8})
        c->update();
}

qint64 MainWindow::checkHoogte()
{
    const qint64 row = Neighbours::advancedPageRow ? Neighbours::advancedPageRow() : -1;
    const SettingsPages::AdvancedPage *page = SettingsPages::advancedPage(row);
    return page ? page->height : 0;
}

void MainWindow::QuitFFmpeg_Action()
{
    QuitFFmpeg->stop();
    // A job queued or started since the timer was armed keeps the program;
    // its own end arms the timer again.
    if (Functions::checkIfEncoding() || Functions::checkIfCeued())
        return;
    close();
}

void MainWindow::DataSocketPellion_PageReceived(const QString &, int, const QByteArray &body)
{
    // One value is read; nothing of the reply is shown.
    const QString first = QString::fromLatin1(body.left(64)).section(QLatin1Char('\n'), 0, 0);
    if (Val(first) == 1.0 && Neighbours::showUpgradeOffer)
        Neighbours::showUpgradeOffer();
}

void MainWindow::updateHomeScreen()
{
    const QSize size = m_content->size();
    const double W = size.width(), H = size.height();
    DesignLayout &l = *m_layout;

    QRect r = l.rect(frontscreenCanvas1);
    l.setLeft(frontscreenCanvas1, itrunc(W * 0.5 - r.width() * 0.5));
    l.setTop(frontscreenCanvas1, itrunc(H * 0.5 - r.height() * 0.5 + 20));
    l.setWidth(frontscreenCanvas1, itrunc(H * 0.5));
    l.setHeight(frontscreenCanvas1, l.rect(frontscreenCanvas1).width());

    r = l.rect(frontscreenCanvas11);
    l.setLeft(frontscreenCanvas11, itrunc(W / 6));
    l.setTop(frontscreenCanvas11, itrunc(H * 0.5 - r.height() * 0.5));
    l.setWidth(frontscreenCanvas11, itrunc(H * 0.5));
    l.setHeight(frontscreenCanvas11, l.rect(frontscreenCanvas11).width());

    const QRect r11 = l.rect(frontscreenCanvas11);
    l.setTop(frontscreenCanvas21, itrunc(H * 0.5 - 160));
    l.setLeft(frontscreenCanvas21, r11.left() + r11.width() + 100);
    keepFirstRunPageInside();
}

void MainWindow::keepFirstRunPageInside()
{
    QWidget *picture = frontscreenCanvas11;
    QWidget *instructions = frontscreenCanvas21;
    const QWidget *page = instructions->parentWidget();
    constexpr int margin = 10, gap = 20;
    const int maxLeft = std::max(margin, page->width() - instructions->width() - margin);
    if (instructions->x() <= maxLeft)
        return;
    // The instructions stay whole; the picture beside them moves left and, when
    // that is not enough, shrinks rather than run under them.
    instructions->move(maxLeft, instructions->y());
    const int side = std::max(0, std::min(picture->width(), maxLeft - gap - margin));
    picture->setGeometry(std::max(margin, std::min(picture->x(), maxLeft - gap - side)), picture->y(), side, side);
}

void MainWindow::updateKeepAwake()
{
    bool running = Properties::BatchThreadCounter.load() > 0;
    for (qsizetype i = 0; !running && i < Properties::batchList.size(); ++i)
        running = Properties::batchList.at(i)->IsConverting.load();
    if (running && Properties::ProcessInfo && !Properties::Token)
        Properties::Token = Properties::ProcessInfo->beginActivity(QStringLiteral("Morvane is encoding now"));
    else if (!running)
        Properties::Token.reset();
}

bool MainWindow::populateBatchListbox()
{
    BatchListBox->clearSelection();
    BatchListBox->SetRowCount(int(Properties::batchList.size()));
    BatchListBox->clearSelection();
    WindowCalls::updateStatusDisplay();
    return false;
}

void MainWindow::updateStatusDisplay()
{
    const qsizetype n = Properties::batchList.size();
    if (n == 0) {
        filecountLabel->setText(Translations::StatusNoFiles());
    } else {
        qint64 queued = 0, encoding = 0;
        for (const auto &item : Properties::batchList) {
            if (item->status.load() == 1)
                ++queued;
            if (item->IsConverting.load())
                ++encoding;
        }
        QString text = QString::number(n) + QStringLiteral(" Files     ") + QString::number(queued)
                     + QStringLiteral(" Queued");
        if (encoding != 0)
            text += QStringLiteral("     ") + QString::number(encoding) + QStringLiteral(" Encoding");
        filecountLabel->setText(text);
    }
    SettingsListbox->Invalidate();
    for (DrawnCanvas *c : {AddButtonSettings1, AddButtonSettings2, AddButtonSettings3, AddButtonSettings4,
                      AddButtonSettings5, AddButtonSettings6, AddButtonSettings7})
        c->update();
}

// ---------------------------------------------------------------- drop zone, first run, top bar

bool MainWindow::highResolution() const { return devicePixelRatioF() != 1.0; }

void MainWindow::Canvas1_Paint(Graphics &g)
{
    g.ForeColor = QColor(0x4C, 0x4C, 0x4C);
    g.FillRect(0, 0, g.Width(), g.Height());
}

void MainWindow::frontscreenCanvas1_Paint(Graphics &g)
{
    const double W = g.Width(), H = g.Height();
    g.ForeColor = overDropSquare ? QColor(0x49, 0x48, 0x49) : QColor(0x46, 0x45, 0x46);
    g.FillRoundRect(itrunc(W * 0.5 - (W / 1.5) * 0.5), 0, itrunc(W / 1.5), itrunc(H / 1.5), 50, 50);
    g.ForeColor = QColor(0xB5, 0xB4, 0xB5);
    g.PenWidth = 2;
    g.DrawLine(itrunc(W * 0.5), itrunc(H / 6), itrunc(W * 0.5), itrunc(H * 0.5));
    const int endY = itrunc(H / 5 + H / 3.3);
    g.DrawLine(itrunc(W * 0.5 - W * 0.125), itrunc(H / 2.6), itrunc(W * 0.5), endY);
    g.DrawLine(itrunc(W * 0.5 + W * 0.125), itrunc(H / 2.6), itrunc(W * 0.5), endY);
    g.PenWidth = 1;
    if (!highResolution()) {
        g.TextFont = QStringLiteral("Helvetica");
        g.Bold = false;
        g.TextSize = 28;
    } else {
        g.TextFont = QStringLiteral("Helvetica Neue Thin");
        g.ForeColor = QColor(0xFF, 0xFF, 0xFF);
        g.TextSize = 30;
    }
    const QString caption = Translations::DropFilesHere();
    const double w = g.StringWidth(caption);
    g.DrawString(caption, itrunc(W * 0.5 - w * 0.5), itrunc(H / 1.5 + 40));
}

void MainWindow::frontscreenCanvas11_Paint(Graphics &g)
{
    g.Transparency = 65;
    g.DrawPicture(BundlePictures::get(QStringLiteral("FilmStrip.png")), 0, 0, g.Width(), g.Height(), 0, 0, 800, 915);
}

namespace {
struct FirstRunLine { int y; int size; bool bold; QString text; };

QList<FirstRunLine> firstRunPage()
{
    // Where the system has an ffmpeg, the page says where, so it can be chosen.
    static const QString system = Executable::systemFFmpeg(); // looked up once, not per paint
    return {
        {36, 28, true, QStringLiteral("What do I need to get going?")},
        {90, 20, false, QStringLiteral("1. A working FFmpeg program")},
        {120, 14, false, system.isEmpty() ? QStringLiteral("Compile or download a pre-compiled binary.")
                                          : QStringLiteral("This system has one: ") + system},
        {170, 20, false, QStringLiteral("2. Installing the binary.")},
        {200, 14, false, QStringLiteral("Drag'n'drop the FFmpeg binary icon into the Morvane window.")},
        {224, 14, false, QStringLiteral("Or add the FFmpeg binary")},
        {275, 20, false, QStringLiteral("3. You're ready to go")},
        {305, 14, false, QStringLiteral("Have fun using Morvane.")},
    };
}
} // namespace

QStringList MainWindow::firstRunLines()
{
    QStringList texts;
    for (const FirstRunLine &l : firstRunPage())
        texts << l.text;
    return texts;
}

void MainWindow::frontscreenCanvas21_Paint(Graphics &g)
{
    g.TextFont = highResolution() ? QStringLiteral("HelveticaNeue-Light") : QStringLiteral("Helvetica");
    g.ForeColor = QColor(0xFF, 0xFF, 0xFF);
    g.Transparency = 20;
    for (const FirstRunLine &l : firstRunPage()) {
        g.TextSize = l.size;
        g.Bold = l.bold;
        g.DrawString(l.text, 10, l.y);
    }
    g.Bold = false;
}

void MainWindow::TopBar_Paint(Graphics &g)
{
    g.DrawPicture(BundlePictures::get(QStringLiteral("Topbar_color.png")), 0, 0, g.Width(), g.Height(), 0, -1, 2, 36);
}

void MainWindow::filecountLabel_Open()
{
    QFont f = filecountLabel->font();
    if (!highResolution()) {
        f.setFamily(QStringLiteral("Helvetica"));
    } else {
        f.setFamily(QStringLiteral("HelveticaNeue-Light"));
        f.setPixelSize(16);
    }
    filecountLabel->setFont(f);
}

void MainWindow::Canvas9_Paint(Graphics &g)
{
    const double W = g.Width(), H = g.Height();
    g.ForeColor = QColor(40, 40, 40);
    g.FillRect(0, 0, W, H);
    g.Transparency = 80;
    g.DrawPicture(BundlePictures::get(QStringLiteral("EditMovie")), itrunc(W * 0.5 - 68), itrunc(H * 0.5 - 120), 160,
                  140, 0, 0, 512, 512);
    g.TextFont = highResolution() ? QStringLiteral("HelveticaNeue-Light") : QStringLiteral("Helvetica");
    g.Transparency = 0;
    g.ForeColor = QColor(255, 255, 255);
    g.TextSize = 12;
    const QString text = QStringLiteral("Select Batch File to Edit");
    g.DrawString(text, itrunc(W * 0.5 - g.StringWidth(text) * 0.5), itrunc(H * 0.5 + 40));
}

void MainWindow::paintPaneHeader(Graphics &g, const QString &title, double size, double offset)
{
    const double W = g.Width(), H = g.Height();
    g.SaveState();
    g.setSmoothImages(false);
    g.ForeColor = QColor(0x4C, 0x4C, 0x4C);
    g.FillRect(0, 0, W, H);
    g.Transparency = 50;
    g.DrawPicture(BundlePictures::get(QStringLiteral("Background.png")), itrunc(W * 0.5 - 330), itrunc(H * 0.5 - 190),
                  256, 256, 0, 0, 507, 512);
    g.TextFont.clear();
    g.TextSize = size;
    g.Bold = false;
    g.ForeColor = QColor(255, 255, 255);
    g.DrawString(title, itrunc(W * 0.5 + offset), itrunc(H * 0.5 + 5));
    g.Transparency = 0;
    g.RestoreState();
    CGSetShadow(g, 0, 1, 12.5, kShadowColour);
    g.PenWidth = 2;
    g.DrawLine(0, -1, W, -1);
    CGClearShadow(g);
    CGSetShadow(g, -2, -10, 7.0, kShadowColour);
    g.PenWidth = 2;
    g.DrawLine(W, 0, W, H);
    CGClearShadow(g);
}
