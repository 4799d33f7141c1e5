#pragma once
// The window service as game code finds it in the service registry.

#include "view/windows/WindowDetail.h"
#include "view/windows/WindowState.h"

#include "view/behaviours/ObjectValue.h"

#include "base/signals/Signal.h"

#include <memory>
#include <string>

namespace quarnis {

class BaseWindowController;
class WindowDefinition;

class IWindowManager {
public:
    using RecordPtr = std::shared_ptr<WindowDetail>;
    using DefinitionPtr = std::shared_ptr<WindowDefinition>;

    virtual ~IWindowManager() = default;

    virtual base::signals::Signal<WindowEventType, RecordPtr>& WindowEventSignal() = 0;

    // The first opened record with that unique id, or null.
    virtual RecordPtr GetOpenedWindow(int windowUniqueID) const = 0;

    // The first opened record with that definition id / of that definition, or the record when it is
    // open; a non-null result is stored first, then the animated close. False when nothing closed.
    virtual bool CloseWindow(const std::string& windowID, const ObjectValue& result) = 0;
    virtual bool CloseWindow(const DefinitionPtr& windowDefinition, const ObjectValue& result) = 0;
    virtual bool CloseWindow(const RecordPtr& windowDetail, const ObjectValue& result) = 0;
    // The same look-ups, then the immediate close; true whenever a record was found.
    virtual bool CloseWindowImmediately(const std::string& windowID) = 0;
    virtual bool CloseWindowImmediately(const DefinitionPtr& windowDefinition) = 0;
    virtual bool CloseWindowImmediately(const RecordPtr& windowDetail) = 0;

    virtual DefinitionPtr GetWindowDefinitionFromID(const std::string& id) const = 0;

    // Null for a null definition or a window that could not be opened. onClosed receives the result
    // once the window has closed; onOpened the record once it is Opened.
    virtual RecordPtr OpenWindowOnRoot(const DefinitionPtr& windowDefinition, const ObjectValue& context,
                                       const WindowDetail::ClosedCallback& onClosedCallback = {},
                                       const WindowDetail::RecordCallback& onOpenedCallback = {}) = 0;
    // With a parent window: the parent's opened record (none: opened on the root).
    virtual RecordPtr OpenWindow(const DefinitionPtr& windowDefinition, BaseWindowController* parent,
                                 const ObjectValue& context, const WindowDetail::ClosedCallback& onClosedCallback = {},
                                 const WindowDetail::RecordCallback& onOpenedCallback = {}) = 0;
    virtual RecordPtr OpenWindow(const DefinitionPtr& windowDefinition, const RecordPtr& parent,
                                 const ObjectValue& context, const WindowDetail::ClosedCallback& onClosedCallback = {},
                                 const WindowDetail::RecordCallback& onOpenedCallback = {}) = 0;
};

} // namespace quarnis
