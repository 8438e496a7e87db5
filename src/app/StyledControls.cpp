#include "app/StyledControls.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QVariant>

namespace StyledControls {

namespace {
const char *const kAppliedProperty = "morvaneStyledControls";
}

QString styleSheet()
{
    // Square bezel at 80 % opacity, arrow at the bottom of the right edge.
    return QStringLiteral(
        "myPopupMenu, PopupMenuAdv {"
        " background-color: rgba(236, 236, 236, 204);"
        " color: rgba(0, 0, 0, 204);"
        " border: 1px solid rgba(0, 0, 0, 204);"
        " border-radius: 0px;"
        " padding: 0px 16px 0px 6px;"
        "}"
        "myPopupMenu::drop-down, PopupMenuAdv::drop-down {"
        " subcontrol-origin: border;"
        " subcontrol-position: bottom right;"
        " width: 14px; height: 12px;"
        " border: none;"
        "}"
        "myPopupMenu::down-arrow, PopupMenuAdv::down-arrow { image: none; }"
        "myChechbox { color: white; }");
}

void applyTo(QWidget *window)
{
    if (!window || window->property(kAppliedProperty).toBool())
        return;
    window->setProperty(kAppliedProperty, true);
    window->setStyleSheet(window->styleSheet() + styleSheet());
}

void paintBottomArrow(QComboBox *popup)
{
    QPainter p(popup);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, popup->isEnabled() ? 204 : 90));
    const double right = popup->width() - 5, bottom = popup->height() - 5;
    const QPointF arrow[] = {{right - 7, bottom - 4}, {right, bottom - 4}, {right - 3.5, bottom}};
    p.drawPolygon(arrow, 3);
}

void fontToList(QComboBox *box)
{
    // Both: under a style sheet the view does not inherit the frame's font.
    QWidget *list = box->view()->window();
    if (list != box->window())
        list->setFont(box->font());
    box->view()->setFont(box->font());
}

} // namespace StyledControls

void myPopupMenu::showPopup()
{
    StyledControls::fontToList(this);
    QComboBox::showPopup();
}

void PopupMenuAdv::showPopup()
{
    StyledControls::fontToList(this);
    QComboBox::showPopup();
}

void myPopupMenu::paintEvent(QPaintEvent *e)
{
    QComboBox::paintEvent(e);
    StyledControls::paintBottomArrow(this);
}

void PopupMenuAdv::paintEvent(QPaintEvent *e)
{
    QComboBox::paintEvent(e);
    StyledControls::paintBottomArrow(this);
}

void myPopupMenu::showEvent(QShowEvent *e)
{
    if (!mOpened) {
        mOpened = true;
        StyledControls::applyTo(window());
    }
    QComboBox::showEvent(e);
}

void PopupMenuAdv::showEvent(QShowEvent *e)
{
    if (!mOpened) {
        mOpened = true;
        StyledControls::applyTo(window());
        emit Open();
    }
    QComboBox::showEvent(e);
}

void PopupMenuAdv::setString(const QString &text)
{
    if (count() == 0)
        return;
    setCurrentIndex(0);
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return;
        }
    }
}

void myChechbox::showEvent(QShowEvent *e)
{
    if (!mOpened) {
        mOpened = true;
        StyledControls::applyTo(window());
    }
    QCheckBox::showEvent(e);
}

void HUDLine::paintEvent(QPaintEvent *)
{
    const int W = width(), H = height();
    if (W <= 0 || H <= 0)
        return;
    const int y1 = int(H / 2.0 - 1);  // truncated toward zero: 1 px high gives 0
    const int y2 = int(H / 2.0);
    QPainter p(this);
    p.fillRect(0, y1, W, 1, Qt::black);
    p.fillRect(0, y2, W, 1, QColor(0x5A, 0x5A, 0x5A));
}
