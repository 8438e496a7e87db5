#pragma once
#include <QWidget>

class QPlainTextEdit;

// A window showing one media-information report: a dark utility panel, each
// new one placed offset from the one before. Closing only hides it (the
// object stays), and it never holds up the application's quit.
class WindowMediaInfo : public QWidget
{
    Q_OBJECT
public:
    explicit WindowMediaInfo(QWidget *parent = nullptr);

    QPlainTextEdit *MediaTextArea = nullptr;

    // Where the n-th window opens (0 first), from the first one's place.
    static QPoint staggered(QPoint first, int n);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_quitting = false;
};
