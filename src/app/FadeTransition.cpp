#include "app/FadeTransition.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// Borderless cover over the window showing the snapshot at a given opacity.
class FadeTransitionWindow : public QWidget
{
public:
    FadeTransitionWindow(QWidget *window, const QPixmap &picture) : QWidget(window), mPicture(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the window
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
    }
    void setTransparency(double opacity)
    {
        mOpacity = opacity;
        update();
    }
    double transparency() const { return mOpacity; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setOpacity(mOpacity);
        p.drawPixmap(0, 0, mPicture);
    }

private:
    QPixmap mPicture;
    double mOpacity = 1.0;
};

} // namespace

std::shared_ptr<FadeTransition> FadeTransition::create(QWidget *window)
{
    std::shared_ptr<FadeTransition> f(new FadeTransition);
    f->Constructor(window);
    return f;
}

FadeTransition::~FadeTransition()
{
    delete mOverlay.data();
}

void FadeTransition::Constructor(QWidget *window)
{
    mTimer.stop();
    connect(&mTimer, &QTimer::timeout, this, &FadeTransition::Action);
    if (!window)
        return;
    pic = window->grab();
    if (pic.isNull())
        return;
    // The bottom 3 pixel rows of the snapshot stay transparent.
    {
        QPainter p(&pic);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        const qreal dpr = pic.devicePixelRatio();
        p.fillRect(QRectF(0, pic.height() / dpr - 3, pic.width() / dpr, 3), Qt::transparent);
    }
    auto *cover = new FadeTransitionWindow(window, pic);
    mOverlay = cover;
    cover->raise();
    cover->show();
}

void FadeTransition::Perform(double seconds)
{
    mCounter = int(std::trunc(seconds * 1000));
    if (!mOverlay)
        return;
    Lock = shared_from_this();
    mTimer.setInterval(2);
    mTimer.setSingleShot(false);
    mTimer.start();
}

void FadeTransition::Action()
{
    auto *cover = static_cast<FadeTransitionWindow *>(mOverlay.data());
    if (!cover) {  // the window went away with its cover
        mTimer.stop();
        stop();
        return;
    }
    mCounter -= 10;
    cover->setTransparency(std::max(mCounter, 0) / 1000.0);
    if (mCounter <= 0)  // a duration off the 10 ms grid must not run for ever
        stop();
}

void FadeTransition::stop()
{
    delete mOverlay.data();
    pic = QPixmap();
    mTimer.stop();
    // Release the self-reference from the event loop, never inside our own tick.
    if (auto self = std::move(Lock))
        QMetaObject::invokeMethod(qApp, [self] {}, Qt::QueuedConnection);
}
