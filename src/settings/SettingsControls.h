#pragma once
#include <QColor>
#include <QComboBox>
#include <QWidget>

#include <functional>

// Framework controls of the settings window that Qt has no direct match for.

// Plain popup menu. Every one on the settings window is a field backdrop:
// without rows, lying under a text field or combo box, and restyled when it
// opens into a translucent square frame without the popup arrow.
class PopupMenu : public QComboBox
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr) : QComboBox(parent) {}

    // The native look's three settings: opacity, square bezel, no arrow.
    void setAlpha(double alpha);
    double alpha() const { return mAlpha; }
    void setSquareBezel(bool square);
    bool squareBezel() const { return mSquare; }
    void setArrowShown(bool shown);
    bool arrowShown() const { return mArrow; }

    // The list takes the box's font as it opens (see StyledControls::fontToList).
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    double mAlpha = 1.0;
    bool mSquare = false;
    bool mArrow = true;
};

// Drawing area whose content comes from the window's Paint handler.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter &)> paintHandler;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// Filled frame, as the colour wells use.
class RectangleControl : public QWidget
{
    Q_OBJECT
public:
    explicit RectangleControl(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor FillColor{0xFF, 0xFF, 0xFF};
    QColor TopLeftColor{0x96, 0x96, 0x96};
    QColor BottomRightColor{0x96, 0x96, 0x96};
    int BorderWidth = 1;

protected:
    void paintEvent(QPaintEvent *e) override;
};
