#include "update/WindowPellion.h"

#include "model/Properties.h"
#include "prefs/Preferences.h"
#include "update/UpdateUi.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

QPointer<WindowPellion> g_offer;

// A canvas of the offer: a plain fill, or a button face with its caption.
class OfferCanvas : public QWidget
{
public:
    OfferCanvas(QWidget *parent, QRect rect, QColor fill, const QString &caption = {}, int captionX = 0,
                const qint64 *transparency = nullptr)
        : QWidget(parent), m_fill(fill), m_caption(caption), m_captionX(captionX), m_transparency(transparency)
    {
        setGeometry(rect);
    }
    std::function<void()> onPress;
    std::function<void(bool inside)> onHover;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const qreal opacity = m_transparency ? 1.0 - qreal(*m_transparency) / 100.0 : 1.0;
        p.setOpacity(opacity);
        p.fillRect(rect(), m_fill);
        if (m_caption.isEmpty())
            return;
        p.setOpacity(1.0);
        p.setPen(QColor(0xFF, 0xFE, 0xFE));
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        p.drawText(m_captionX, 20, m_caption);
    }
    void mousePressEvent(QMouseEvent *) override
    {
        if (onPress)
            onPress();
    }
    void enterEvent(QEnterEvent *) override
    {
        if (onHover)
            onHover(true);
    }
    void leaveEvent(QEvent *) override
    {
        if (onHover)
            onHover(false);
    }

private:
    QColor m_fill;
    QString m_caption;
    int m_captionX;
    const qint64 *m_transparency;
};

QLabel *offerLabel(QWidget *parent, QRect rect, int size, bool bold, QColor colour, Qt::Alignment align,
                   const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(rect);
    QFont f(QStringLiteral("Helvetica Neue Thin"));
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(bold ? QFont::Bold : QFont::Light);
    f.setPixelSize(size);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

WindowPellion *WindowPellion::instance()
{
    if (!g_offer)
        g_offer = new WindowPellion();
    return g_offer;
}

bool WindowPellion::exists() { return bool(g_offer); }

WindowPellion::WindowPellion() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("WindowPellion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(700, 548);
    // No picture is shipped: the top band is a plain dark fill.
    auto *canvas1 = new OfferCanvas(this, {0, 0, 700, 274}, QColor(0x20, 0x24, 0x2C));
    const QColor white(0xFE, 0xFF, 0xFE);
    Label1 = offerLabel(canvas1, {117, 9, 136, 44}, 40, false, white, Qt::AlignLeft, QStringLiteral("Pellion"));
    Label2 = offerLabel(canvas1, {117, 52, 437, 20}, 16, false, white, Qt::AlignLeft,
                        QStringLiteral("A Comprehensive Media Tool for Linux"));
    Label3 = offerLabel(canvas1, {258, 26, 160, 28}, 18, false, QColor(0xFF, 0xFE, 0xFE), Qt::AlignLeft,
                        QStringLiteral("(was Morvane)"));
    auto *canvas2 = new OfferCanvas(this, {0, 274, 700, 222}, QColor(0xFF, 0xFE, 0xFE));
    Label4 = offerLabel(canvas2, {0, 291 - 274, 700, 27}, 24, true, Qt::black, Qt::AlignHCenter,
                        QStringLiteral("All new Pellion has arrived"));
    Label5 = offerLabel(
        canvas2, {20, 336 - 274, 660, 125}, 16, false, Qt::black, Qt::AlignHCenter,
        QStringLiteral("The wait is over. After two and half years in development, the all new Pellion has arrived. "
                       "Reinforced by your feedback, the completely rewritten Pellion combines the latest Linux "
                       "technologies with the most stunning UI work we've ever done for an application, to redefine "
                       "manipulating media files with FFmpeg. As a token of our gratitude to all registered Morvane "
                       "4.0 and higher users, upgrades are on sale at 50% off for a limited time only."));
    Label5->setWordWrap(true);
    auto *canvas3 = new OfferCanvas(this, {0, 495, 700, 53}, QColor(0x4C, 0x4C, 0x4C));
    auto *upgrade = new OfferCanvas(canvas3, {533, 10, 136, 31}, QColor(0x0F, 0x7F, 0xFE),
                                    QStringLiteral("Upgrade Now"), 20, &butover);
    auto *later = new OfferCanvas(canvas3, {377, 10, 136, 31}, QColor(0x0F, 0x7F, 0xFE),
                                  QStringLiteral("Maybe Later"), 26, &butover);
    Canvas4 = upgrade;
    Canvas5 = later;
    for (OfferCanvas *button : {upgrade, later}) {
        button->setObjectName(button == upgrade ? QStringLiteral("Canvas4") : QStringLiteral("Canvas5"));
        button->onHover = [this, button](bool inside) {
            butover = inside ? 20 : 0;
            button->update();
        };
    }
    upgrade->onPress = [this] { Canvas4_MouseDown(); };
    later->onPress = [this] { Canvas5_MouseDown(); };
    CheckBox1 = new QCheckBox(QStringLiteral("Do not show this anymore"), canvas3);
    CheckBox1->setGeometry(20, 16, 189, 20);
    QPalette pal = CheckBox1->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    CheckBox1->setPalette(pal);
    connect(CheckBox1, &QCheckBox::toggled, this, &WindowPellion::CheckBox1_Action);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void WindowPellion::Canvas4_MouseDown() { UpdateUi::current().openInBrowser(StorePageAddress); }

void WindowPellion::Canvas5_MouseDown()
{
    if (g_offer == this)
        g_offer = nullptr;
    close();
}

void WindowPellion::CheckBox1_Action()
{
    Properties::showUpgrade = CheckBox1->isChecked() ? 1 : 0;
    Functions::Preferences_Save();
}
