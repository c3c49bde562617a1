#pragma once
// Base of every private object of the library's widgets. The public widget
// creates its private object first in its constructor, deletes it (through
// this base, so the most derived destructor runs) in its destructor and
// then sets its pointer to null.

class QWidget;

class CIxoWidgetPrivate {
public:
    explicit CIxoWidgetPrivate(QWidget* owner);
    virtual ~CIxoWidgetPrivate();

    CIxoWidgetPrivate(const CIxoWidgetPrivate&) = delete;
    CIxoWidgetPrivate& operator=(const CIxoWidgetPrivate&) = delete;

    QWidget* owner() const { return m_pOwner; }

protected:
    QWidget* const m_pOwner;
};
