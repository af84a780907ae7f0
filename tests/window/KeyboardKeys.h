#pragma once

#include "app/Form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Key presses as a person makes them: to the control that has the focus, which the window
// sees first.
namespace keyboard_keys {

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode = 0;  // the key's place on the keyboard, as xkb numbers it
    const char* text = "";
};

inline QWidget* KeyTarget(TForm1& f)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == &f ? focus : &f;
}

inline void Send(TForm1& f, const KeyStroke& stroke)
{
    QWidget* target = KeyTarget(f);
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.scanCode, 0, 0,
                    QString::fromUtf8(stroke.text));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.scanCode, 0, 0,
                      QString::fromUtf8(stroke.text));
    QApplication::sendEvent(target, &release);
}

// One key by name ("Right", "Enter", "Shift+2", "F2", "7", "H"), as QTest types it.
inline void PressOne(TForm1& f, const std::string& name)
{
    Qt::KeyboardModifiers modifiers;
    std::string key = name;
    if (key.rfind("Shift+", 0) == 0) {
        modifiers |= Qt::ShiftModifier;
        key = key.substr(6);
    }
    const QKeySequence sequence(QString::fromStdString(key == "Enter" ? "Return" : key));
    ASSERT_EQ(sequence.count(), 1) << name;
    QTest::keyClick(KeyTarget(f), sequence[0].key(), modifiers);
}

// Keys by name, separated by spaces: "3 Enter".
inline void Press(TForm1& f, const std::string& names)
{
    std::istringstream keys(names);
    std::string name;
    while (keys >> name)
        PressOne(f, name);
}

} // namespace keyboard_keys
