#pragma once
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;

// The upgrade offer: a frameless modal window with two painted buttons and a
// check box that stops the offer at later starts.
class WindowPellion : public QDialog
{
    Q_OBJECT
public:
    static WindowPellion *instance();  // the open window, or a new one
    static bool exists();
    // The successor product's store page (https).
    static inline QString StorePageAddress = QStringLiteral("https://www.pellion.app/store.html");

    qint64 butover = 0;  // transparency of both painted buttons' faces: 20 under the pointer

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QWidget *Canvas4 = nullptr;  // "Upgrade Now"
    QWidget *Canvas5 = nullptr;  // "Maybe Later"
    QCheckBox *CheckBox1 = nullptr;

    void Canvas4_MouseDown();
    void Canvas5_MouseDown();
    void CheckBox1_Action();

private:
    WindowPellion();
};
