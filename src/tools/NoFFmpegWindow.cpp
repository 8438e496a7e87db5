#include "tools/NoFFmpegWindow.h"

#include "model/Properties.h"
#include "text/Translations.h"
#include "tools/WindowKeys.h"
#include "update/ZivozAviv.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

QPointer<NoFFmpegWindow> s_window;
QPointer<FFmpegInfoSheet> s_sheet;

class IconCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (Properties::iconPicture.isNull())
            return;
        QPainter g(this);
        g.drawImage(QRect(0, 0, 96, 96), Properties::iconPicture, QRect(0, 0, 128, 128));
    }
};

// A link label: shows one address, opens another (the same unless given).
struct Link
{
    QLabel *NoFFmpegWindow::*label;
    int top;
    int width;
    QString (*shown)();
    QString (*opened)();
};

const Link kLinks[] = {
    {&NoFFmpegWindow::Label3, 179, 137, &ZivozAviv::updateServer, nullptr},
    {&NoFFmpegWindow::Label6, 161, 185, &ZivozAviv::ffmpegDownloadPage, nullptr},
    {&NoFFmpegWindow::Label7, 197, 131, &ZivozAviv::ffmpegProjectSite, nullptr},
    {&NoFFmpegWindow::Label8, 143, 154, &ZivozAviv::ffmpegExpertsSite, &ZivozAviv::ffmpegExpertsPage},
};

} // namespace

NoFFmpegWindow *NoFFmpegWindow::instance()
{
    if (!s_window) {
        s_window = new NoFFmpegWindow();
        s_window->show();
    }
    return s_window;
}

bool NoFFmpegWindow::exists() { return !s_window.isNull(); }

void NoFFmpegWindow::showWindow()
{
    NoFFmpegWindow *w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

bool NoFFmpegWindow::openPage(const QString &address)
{
    const QUrl url(address);
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    if (s_window)
        emit s_window->linkOpened(address);
    return QDesktopServices::openUrl(url);
}

NoFFmpegWindow::NoFFmpegWindow() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(478, 259);
    Canvas1 = new IconCanvas(this);
    Canvas1->setGeometry(30, 10, 124, 126);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(368, 222, 90, 20);
    PushButton1->setAutoDefault(false);
    Label1 = new QLabel(Translations::NoFFmpegbinaryfound(), this);
    Label1->setGeometry(162, 12, 307, 21);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(Translations::noFFmpegFoundText(), this);
    Label2->setGeometry(162, 40, 302, 96);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const Link &link : kLinks) {
        auto *label = new QLabel(link.shown(), this);
        // Wide enough for the whole address in this platform's fonts.
        label->setGeometry(162, link.top, qMax(link.width, 300), 17);
        label->setStyleSheet(QStringLiteral("color: #0000FF; font-size: 11pt;"));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        this->*link.label = label;
    }
    PushButton2 = new QPushButton(QStringLiteral("Show Help"), this);
    PushButton2->setGeometry(258, 222, 95, 20);
    PushButton2->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButton2, &QPushButton::clicked, this, [] { openPage(ZivozAviv::helpPage()); });
}

bool NoFFmpegWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (const Link &link : kLinks)
            if (watched == this->*link.label)
                openPage(link.opened ? link.opened() : link.shown());
    return QWidget::eventFilter(watched, event);
}

FFmpegInfoSheet *FFmpegInfoSheet::instance()
{
    if (!s_sheet)
        s_sheet = new FFmpegInfoSheet();
    return s_sheet;
}

bool FFmpegInfoSheet::exists() { return !s_sheet.isNull(); }

void FFmpegInfoSheet::present(const QString &text, QWidget *parent)
{
    FFmpegInfoSheet *sheet = instance();
    sheet->FFmpegInfoScreen->setPlainText(text);
    if (parent) {
        sheet->setParent(parent, Qt::Sheet | Qt::Dialog);
        sheet->setWindowModality(Qt::WindowModal);
    }
    sheet->show();
    sheet->raise();
}

FFmpegInfoSheet::FFmpegInfoSheet() : QWidget(nullptr, Qt::Dialog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FFmpeg Information"));
    setFixedSize(600, 355);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(481, 320, 99, 20);
    PushButton1->setDefault(true);
    Label1 = new QLabel(QStringLiteral("FFmpeg Binary Information"), this);
    Label1->setGeometry(177, 7, 246, 24);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(14);  // the design's points are screen pixels: the title fits its box
    Label1->setFont(bold);
    FFmpegInfoScreen = new QPlainTextEdit(this);
    FFmpegInfoScreen->setGeometry(0, 36, 600, 274);
    FFmpegInfoScreen->setReadOnly(true);
    FFmpegInfoScreen->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FFmpegInfoScreen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFmpegInfoScreen->setTabChangesFocus(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    closeOnCommandW(this);
    pressOnReturn(this, PushButton1);
}
