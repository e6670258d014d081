#ifndef UNATTENDEDPRESENTER_H
#define UNATTENDEDPRESENTER_H

#include "windowpresenter.h"

// The presenter of an end that no one watches (a signal, the session's
// end): a box or dialog is never shown; its text goes to the log and it
// counts as closed without an answer, which every question of the window
// takes as the answer that changes nothing.
class UnattendedPresenter : public WindowPresenter
{
public:
    int exec(QDialog *dialog) override;
};

#endif // UNATTENDEDPRESENTER_H
