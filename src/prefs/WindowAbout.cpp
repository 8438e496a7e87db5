#include "prefs/WindowAbout.h"

#include "model/Properties.h"
#include "prefs/PrefsLayout.h"
#include "prefs/WindowPreferences.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<WindowAbout> s_about;

// The application icon: its top-left 128 x 128 pixels scaled into the canvas.
class IconCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), Properties::iconPicture, QRect(0, 0, 128, 128));
    }
};

QLabel *line(QWidget *parent, const char *name, const QRect &box, const QString &text, int size, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(box);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    if (size > 0)
        f.setPointSize(size);
    f.setBold(bold);
    l->setFont(f);
    PrefsLayout::shrinkToFit(l);
    return l;
}

} // namespace

WindowAbout *WindowAbout::instance()
{
    if (!s_about)
        s_about = new WindowAbout();
    return s_about;
}

bool WindowAbout::exists() { return !s_about.isNull(); }

WindowAbout::WindowAbout()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WindowAbout"));
    setWindowTitle(QString());
    setFixedSize(329, 228);
    Canvas1 = new IconCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(133, 11, 64, 64);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Label1 = line(this, "Label1", {115, 83, 100, 22}, QStringLiteral("Morvane"), 15, true);
    Label2 = line(this, "Label2", {115, 108, 100, 16},
                  QStringLiteral("Version ") + QCoreApplication::applicationVersion(), 11);
    Label3 = line(this, "Label3", {97, 126, 136, 20}, QStringLiteral("Made by Nordeva"), 0);
    Label4 = line(this, "Label4", {32, 150, 266, 20},
                  QStringLiteral("FFmpeg is a trademark of Fabrice Bellard"), 11);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool WindowAbout::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return true;
    hide();
    return false;
}

void WindowAbout::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(WindowPreferences::applicationQuitting))
        event->accept();
    else
        event->ignore();
}
