#ifndef PASTETARGET_H
#define PASTETARGET_H

// The paste tests' window: vault V with an empty folder F, shown in the
// details view; F is what a paste goes into. Header only.

#include "browsefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace PasteTarget {

inline VYRVault *open(BrowseWindow &f)
{
    VYRVault *v = f.addVault("V");
    if (!v)
        return nullptr;
    v->addFolder("F");
    v->save();
    f.window->show();
    f.window->updateView(v);
    f.ui()->actionDetails->trigger();
    return v;
}

// F selected as a click selects it: the commands' states follow.
inline void select(BrowseWindow &f)
{
    QTreeView *view = f.ui()->treeView;
    view->setFocus();
    f.select(view, {"F"});
    f.window->on_treeView_clicked(view->currentIndex());
}

} // namespace PasteTarget

// Answers every message box that opens, through a real exec(), with the
// given answer and records its text. A box that stays open after it, or
// boxes that keep coming, are ended with Cancel (or closed) so that a test
// fails instead of hanging.
class BoxCloser
{
public:
    using Answer = std::function<void(QMessageBox *)>;
    explicit BoxCloser(const Answer &answer, int intervalMs = 50) : m_answer(answer)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    QStringList texts;

private:
    void tick()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == m_last && ++m_stuck < 10)
            return;
        if (box != m_last) {
            m_last = box;
            m_stuck = 0;
            texts << box->text();
        }
        if (texts.size() > 4 || m_stuck >= 10) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QLatin1String("Cancel")) {
                    b->click();
                    return;
                }
            }
            box->reject();
            return;
        }
        m_answer(box);
    }

    Answer m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
    int m_stuck = 0;
};

#endif // PASTETARGET_H
