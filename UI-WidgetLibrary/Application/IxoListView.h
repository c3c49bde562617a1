#pragma once
// The library's list view. It can paint permanent rows: stripes of a fixed
// height in alternating colours behind the items, over the whole visible
// area, while the list needs no vertical scroll bar.

#include <QListView>

class CIxoListViewPrivate;

class CIxoListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool permanentRowsEnabled READ permanentRowsEnabled WRITE setPermanentRowsEnabled)
    // The name is spelled as the style sheets and forms of the product know it.
    Q_PROPERTY(quint32 permanentRowHeigth READ permanentRowHeigth WRITE setPermanentRowHeigth)

public:
    explicit CIxoListView(QWidget* parent = nullptr);
    ~CIxoListView() override;

    QString styleRole() const;
    bool permanentRowsEnabled() const;
    void setPermanentRowsEnabled(bool enabled);
    quint32 permanentRowHeigth() const;
    // 0 is kept but paints no stripes.
    void setPermanentRowHeigth(quint32 height);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void paintStripes();

    CIxoListViewPrivate* d = nullptr;
};
