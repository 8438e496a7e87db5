#include "prefs/WindowHowToInstall.h"

#include "mainwindow/MainWindow.h"
#include "prefs/PrefsLayout.h"
#include "text/Translations.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// A transparent widget that draws part of a bundled picture at a size.
class PictureCanvas : public QWidget
{
public:
    PictureCanvas(QWidget *parent, const QString &picture, const QRect &source, const QSize &drawn)
        : QWidget(parent), m_picture(QStringLiteral(":/Guide/") + picture), m_source(source), m_drawn(drawn)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect source = m_source.isNull() ? m_picture.rect() : m_source;
        const QSize drawn = m_drawn.isEmpty() ? source.size() : m_drawn;
        p.drawPixmap(QRect(QPoint(0, 0), drawn), m_picture, source);
    }

private:
    QPixmap m_picture;
    QRect m_source;
    QSize m_drawn;
};

QLabel *label(QWidget *parent, const char *name, const QRect &box, const QString &text, int size,
              const QColor &colour = Qt::white, const QString &family = QStringLiteral("Helvetica Neue"))
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(box);
    QFont f(family);
    f.setPixelSize(size);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    PrefsLayout::shrinkToFit(l);
    return l;
}

} // namespace

WindowHowToInstall::WindowHowToInstall()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    Q_INIT_RESOURCE(guide);
    setObjectName(QStringLiteral("WindowHowToInstall"));
    // Task bars and window lists show the title even though the window draws none.
    setWindowTitle(QStringLiteral("How to install FFmpeg"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(850, 520);
    setModal(true);

    auto *canvas1 = new PictureCanvas(this, QStringLiteral("HowtoInstallScnr.jpg"), {}, {});
    canvas1->setObjectName(QStringLiteral("Canvas1"));
    canvas1->setGeometry(301, 200, 481, 284);
    label(this, "Label1", {37, 6, 706, 64}, Translations::WelcometoMorvane(), 32);
    label(this, "Label3", {302, 72, 522, 43}, Translations::HowinstallFFmpegfile(), 18);
    label(this, "Label5", {302, 132, 528, 28}, Translations::DragndropFFmpegbinary(), 14);
    auto *canvas3 = new PictureCanvas(this, QStringLiteral("arrow-right-yellow-md.png"), {0, 0, 300, 264}, {150, 130});
    canvas3->setObjectName(QStringLiteral("Canvas3"));
    canvas3->setGeometry(172, 228, 181, 160);
    auto *canvas4 = new PictureCanvas(this, QStringLiteral("ExecIcon.png"), {0, 0, 387, 340}, {90, 84});
    canvas4->setObjectName(QStringLiteral("Canvas4"));
    canvas4->setGeometry(102, 145, 100, 100);
    Canvas2 = new PictureCanvas(this, QStringLiteral("closebuttonHUD.png"), {0, 0, 38, 37}, {19, 19});
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(820, 11, 20, 20);
    Canvas2->installEventFilter(this);
    // On this system the packaged ffmpeg serves as well as a downloaded one.
    label(this, "Label4", {458, 110, 321, 25}, QStringLiteral("FFmpeg, or Debian's ffmpeg package"), 14);
    Label6 = label(this, "Label6", {315, 110, 52, 25}, QStringLiteral("Compile"), 14, QColor(0x66CCFF));
    label(this, "Label7", {371, 110, 16, 25}, QStringLiteral("or"), 14);
    Label8 = label(this, "Label8", {389, 110, 61, 25}, QStringLiteral("Download"), 14, QColor(0x66CCFF));
    for (QLabel *link : {Label6, Label8}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    PushButton1 = new QPushButton(QStringLiteral("Got It !"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(37, 484, 176, 20);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &WindowHowToInstall::dismiss);
    label(this, "Label9", {302, 113, 9, 25}, QStringLiteral("-"), 14);
    label(this, "Label10", {302, 155, 528, 28}, Translations::readytogo(), 14);
    label(this, "Label2", {37, 50, 810, 33}, QStringLiteral("A Comprehensive Media Tool"), 18);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(placeOn(screen->geometry(), screen->availableGeometry()));
}

QPoint WindowHowToInstall::placeOn(const QRect &screen, const QRect &available)
{
    const int left = int(screen.width() / 2.0 - 425);
    const int top = int(screen.height() / 2.0 - 340);
    // Below 680 points of height the top would leave the screen.
    return {qBound(available.left(), left, qMax(available.left(), available.right() + 1 - 850)),
            qBound(available.top(), top, qMax(available.top(), available.bottom() + 1 - 520))};
}

void WindowHowToInstall::dismiss()
{
    m_dismissed = true;
    if (MainWindow::exists()) {
        MainWindow *main = MainWindow::instance();
        main->setVisible(true);
        main->show();
        main->raise();
    }
    done(QDialog::Rejected);
}

void WindowHowToInstall::reject() { dismiss(); }

void WindowHowToInstall::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), QColor(0, 0, 0, 153));  // black at 60 %
}

void WindowHowToInstall::mousePressEvent(QMouseEvent *event)
{
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void WindowHowToInstall::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

bool WindowHowToInstall::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Canvas2) {
            dismiss();
            return true;
        }
        if (watched == Label6 || watched == Label8) {
            QDesktopServices::openUrl(QUrl(DownloadPageAddress));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
