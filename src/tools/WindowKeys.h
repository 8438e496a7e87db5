#pragma once
class QPushButton;
class QWidget;

// Return and Enter press the window's default button (plain windows, not
// dialogs, have no default-button handling of their own).
void pressOnReturn(QWidget *window, QPushButton *button);
// Command+W (Ctrl here) closes the window.
void closeOnCommandW(QWidget *window);
