#pragma once
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

// Cross-fades a window from its present look to the next: create it for the window
// (a snapshot then covers the window), change the window underneath, then call
// Perform. The snapshot's opacity runs down to zero in steps of 10 ms worth every
// 2 ms; clicks pass through to the window. The object keeps itself alive until the
// fade ends, so the caller may drop its reference right after Perform.
class FadeTransition : public QObject, public std::enable_shared_from_this<FadeTransition>
{
    Q_OBJECT
public:
    static std::shared_ptr<FadeTransition> create(QWidget *window);
    ~FadeTransition() override;

    void Perform(double seconds);  // seconds * 1000: what the fade lasts in 10 ms steps
    void stop();                   // ends the fade and releases everything

    int counter() const { return mCounter; }
    bool isRunning() const { return mTimer.isActive(); }
    QWidget *overlay() const { return mOverlay; }
    const QTimer &timer() const { return mTimer; }

private:
    FadeTransition() = default;
    void Constructor(QWidget *window);
    void Action();

    std::shared_ptr<FadeTransition> Lock;  // self while a fade runs
    QPixmap pic;
    QPointer<QWidget> mOverlay;
    int mCounter = 0;
    QTimer mTimer;
};
