// Wiring one run of the game.
#include "ui/session.h"

#include "machine/playerstore.h"
#include "ui/cabinetview.h"
#include "ui/fonts.h"
#include "ui/piecewidgets.h"

namespace ui {

void prepareApplication()
{
    installFontSubstitutions();
    installToolTipStyle();
}

Session::Session(const QString& storeFolder)
    : platform(storeFolder), windows(model, window, window.view().pictures())
{
    platform.setWindowHooks([this](machine::WindowId id) { windows.show(id); },
                            [this](machine::WindowId id) { windows.unload(id); });
    platform.setDialogParent(&window);
    platform.setFrameHooks([this] { window.sync(false); }, [this] { window.sync(true); });
}

void Session::start()
{
    // What saves killed halfway in an earlier run left behind goes first.
    platform.store().removeLeftovers({machine::kPlayerApp, machine::kNoticeApp});
    window.show();
    model.Form_Load();
    window.sync();
}

} // namespace ui
