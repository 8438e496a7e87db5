#pragma once
#include <QWidget>

class QPlainTextEdit;

// A window showing one media-information report. Closing only hides it (the
// object stays), and it never holds up the application's quit.
class WindowMediaInfo : public QWidget
{
    Q_OBJECT
public:
    explicit WindowMediaInfo(QWidget *parent = nullptr);

    QPlainTextEdit *MediaTextArea = nullptr;
};
