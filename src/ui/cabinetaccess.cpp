// The cabinet's accessible interfaces.
#include "ui/cabinetaccess.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "machine/vorel.h"
#include "ui/cabinetparts.h"
#include "ui/cabinetview.h"

namespace ui {

namespace {

using Kind = CabinetPart::Kind;

// Each part's interface is known only by its index into the view's parts(). A QPointer holds the
// view, so every method goes inert once the view is destroyed.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(CabinetView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return !view_.isNull(); }
    // A part is not a QObject of its own; Qt reaches it only through CabinetAccessible's ids_.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    // For a CabinetView this query goes through the installed factory, so the parent is a
    // CabinetAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!view_) return {};
        const CabinetPart& p = part();
        switch (t) {
        case QAccessible::Name: {
            const QString value = partValue(p, view_->model());
            // The announcement part's name is the current announcement itself. The reels give only
            // their name, because their contents are in Description; every other part reads "name:
            // value" when it has a value.
            if (p.kind == Kind::Announcement) return view_->announcement();
            return value.isEmpty() || p.kind == Kind::Reels ? partName(p, view_->model())
                                                            : partName(p, view_->model()) + QStringLiteral(": ") + value;
        }
        case QAccessible::Value:
            return p.kind == Kind::Announcement ? view_->announcement() : partValue(p, view_->model());
        case QAccessible::Description:
            if (p.kind == Kind::Reels) return reelsText(view_->model());
            // A part with no control has an empty description.
            return p.control ? QString::fromStdString(p.control->tooltip()) : QString();
        case QAccessible::Accelerator: return view_->keyOf(index_);
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!view_) return {};
        const CabinetPart& p = part();
        const machine::vorel& m = view_->model();
        QRect r;
        if (p.kind == Kind::Reels) {
            // The reels' rectangle is the union of the five reel pictures, each mapped from window
            // units to view pixels.
            for (int i = 1; i <= machine::kReels; ++i) r |= view_->mapping().rect(m.Picture[i].windowRect());
        } else if (p.control) {
            r = view_->mapping().rect(p.control->windowRect());
        }
        // An empty rectangle becomes a null QRect, so a part with no area reports none instead of
        // a point at the view's screen origin.
        return r.isEmpty() ? QRect() : r.translated(view_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        switch (part().kind) {
        case Kind::Face:
        case Kind::Marker: return QAccessible::Button;
        case Kind::Meter:
        case Kind::Text:
        case Kind::Reels: return QAccessible::StaticText;
        case Kind::Notice: return QAccessible::AlertMessage;
        case Kind::Announcement: return QAccessible::StatusBar;
        }
        // This is reached only if kind holds a value outside the enum.
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_) {
            s.invalid = true;
            return s;
        }
        const CabinetPart& p = part();
        const machine::vorel& m = view_->model();
        s.invisible = !partShown(p, m);
        // Only focusable parts report disabled and focused. A part is focused only when the view
        // has keyboard focus and its focused index is this one; every other part is read-only.
        if (p.focusable()) {
            s.focusable = true;
            s.disabled = !partLive(p, m);
            s.focused = view_->hasFocus() && view_->focusedPart() == index_;
        } else {
            s.readOnly = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Non-focusable parts expose no action interface, even though actionNames would list both
        // actions.
        if (t == QAccessible::ActionInterface && part().focusable()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& action) override
    {
        if (!view_) return;
        // A press goes through the view's pressPart, the same route as the pointer.
        if (action == pressAction()) view_->pressPart(index_);
        else if (action == setFocusAction()) view_->focusPart(index_, true);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (!view_ || action != pressAction()) return {};
        const QString key = view_->keyOf(index_);
        // Return is always listed. The part's own key, when keyOf gives one, is listed second.
        return key.isEmpty() ? QStringList{QStringLiteral("Return")} : QStringList{QStringLiteral("Return"), key};
    }

private:
    // This requires a live view_ and an index_ inside parts(); no bounds check is made here.
    const CabinetPart& part() const { return view_->parts()[static_cast<std::size_t>(index_)]; }

    QPointer<CabinetView> view_;
    int index_;
};

class CabinetAccessible : public QAccessibleWidget {
public:
    explicit CabinetAccessible(CabinetView* view) : QAccessibleWidget(view, QAccessible::Client), view_(view)
    {
        // There is one slot per part at construction, where 0 means not yet registered. childCount
        // stays at that size afterwards.
        ids_.resize(view->parts().size(), 0);
    }
    ~CabinetAccessible() override
    {
        // Only the interfaces that child actually registered are deleted.
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QStringLiteral("Vorel cabinet");
        if (t == QAccessible::Description)
            return QStringLiteral("Tab and the arrow keys move between the faces, Return presses one, "
                                  "the space bar replays the last bet");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(ids_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount() || !view_) return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        // The part's interface is created and registered on first request. Later calls return the
        // same one by its id, which is why ids_ is mutable in this const method.
        if (!id) id = QAccessible::registerAccessibleInterface(new PartAccessible(view_, index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            // Only visible buttons (faces and markers) are hit, and the first in parts order wins
            // where they overlap. Calling child here creates every part's interface as a side
            // effect.
            if (!c->state().invisible && c->rect().contains(x, y) && c->role() == QAccessible::Button) return c;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // A negative focusedPart means no part has focus.
        if (!view_ || !view_->hasFocus() || view_->focusedPart() < 0) return nullptr;
        return child(view_->focusedPart());
    }

private:
    QPointer<CabinetView> view_;
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace

QAccessibleInterface* cabinetAccessible(const QString& className, QObject* object)
{
    // The class name is checked first, so qobject_cast runs only for objects that claim to be a
    // CabinetView.
    if (className != QLatin1String("ui::CabinetView")) return nullptr;
    if (auto* view = qobject_cast<CabinetView*>(object)) return new CabinetAccessible(view);
    return nullptr;
}

void installCabinetAccessibility()
{
    // The static local is initialised only once, so the factory is installed once however many
    // times this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&cabinetAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace ui
