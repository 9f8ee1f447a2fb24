// The kept workouts beside the log follow its saves.

#include "ui/MainView.h"

#include "workouts/KeptWorkouts.h"

namespace fellstride {

// A link that cannot be dropped now (an index another program wrote) stays
// harmless: the detail screen reads the index itself and says what is wrong.
void MainView::ForgetDeletedWorkouts() {
    const UserText failure =
        workouts::ForgetGoneEntries(workouts::WorkoutFolder(m_session.Path()), Log());
    if (!failure.IsEmpty()) {
        qWarning("%s", qUtf8Printable(QString::fromStdU16String(failure.English())));
    }
}

} // namespace fellstride
