#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

// Controls of the dark panels. Their look comes from one style sheet that the
// first of them to show puts on its window (once per window), so a window with a
// thousand of them parses it once and constructing one costs nothing extra.
namespace StyledControls {
QString styleSheet();
void applyTo(QWidget *window);  // idempotent
void paintBottomArrow(QComboBox *popup);  // the single arrow at the bottom right
// Gives the box's list its font. A box of these classes may get its font
// before it shows without making its list, which costs more than the box
// (see WindowSettings); the list, made when first opened, then takes it here.
void fontToList(QComboBox *box);
}

// Popup menu with a translucent square bezel and its arrow at the bottom.
class myPopupMenu : public QComboBox
{
    Q_OBJECT
public:
    explicit myPopupMenu(QWidget *parent = nullptr) : QComboBox(parent) {}
    void showPopup() override;  // with fontToList
protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
private:
    bool mOpened = false;
};

// The same look, an Open signal of its own, and selection of a row by its text.
class PopupMenuAdv : public QComboBox
{
    Q_OBJECT
public:
    explicit PopupMenuAdv(QWidget *parent = nullptr) : QComboBox(parent) {}
    // Selects row 0, then the first row whose text equals `text` ignoring case.
    // Without rows nothing is selected.
    void setString(const QString &text);
    void showPopup() override;  // with fontToList
signals:
    void Open();  // once, after the styling
protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
private:
    bool mOpened = false;
};

// Check box whose title is drawn in white from the moment it opens.
class myChechbox : public QCheckBox
{
    Q_OBJECT
public:
    explicit myChechbox(QWidget *parent = nullptr) : QCheckBox(parent) {}
    explicit myChechbox(const QString &caption, QWidget *parent = nullptr) : QCheckBox(caption, parent) {}
protected:
    void showEvent(QShowEvent *e) override;
private:
    bool mOpened = false;
};

// Etched separator: a black row above a grey 0x5A5A5A row, centred vertically,
// across the full width; the rest of the control is transparent.
class HUDLine : public QWidget
{
    Q_OBJECT
public:
    explicit HUDLine(QWidget *parent = nullptr) : QWidget(parent) {}
protected:
    void paintEvent(QPaintEvent *) override;
};
