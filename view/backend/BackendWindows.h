#pragma once
// The view's side of the backend windows, registered as IBackendWindows: the error, log-in, register,
// migration and find-data windows opened on the window service's root, and, without a window service,
// the error, log-in and register windows instantiated from their templates under the root transform,
// their signals wired to the same answers (such an instance is destroyed once it has answered). Also
// the backend's connecting overlay and the UI hub's communication overlay.

#include "persistence/backend/IBackendWindows.h"

#include "view/windows/WindowDefinition.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class BaseWindowController;
class ObjectValue;

class BackendWindows : public engine::ScriptBehaviour, public IBackendWindows {
public:
    using DefinitionPtr = std::shared_ptr<WindowDefinition>;
    using TemplatePtr = std::shared_ptr<engine::Template>;

    // Designer settings.
    DefinitionPtr errorWindowDefinition;
    DefinitionPtr logInWindowDefinition;
    DefinitionPtr registerWindowDefinition;
    DefinitionPtr migrationWindowDefinition;
    DefinitionPtr findDataWindowDefinition;
    // Used when there is no window service.
    TemplatePtr errorWindowTemplate;
    TemplatePtr logInWindowTemplate;
    TemplatePtr registerWindowTemplate;
    TemplatePtr connectingOverlayTemplate;
    engine::Ref<engine::Transform> root;

    bool DisplayErrorWindow(const BackendErrorContext& context, Closed onClosed) override;
    bool DisplayLogInWindow(Closed onClosed) override;
    bool DisplayRegisterWindow(Closed onClosed) override;
    bool DisplayMigrationWindow(const MigrationWindowContext& context, Closed onClosed) override;
    bool DisplayFindDataWindow(Closed onClosed) override;
    void DisplayConnectionOverlay(bool state) override;
    void DisplayCommunicationOverlay(bool state) override;

    // The connecting overlay's instance, or none.
    engine::SceneObject* ConnectingOverlay() const { return _overlay.Get(); }

    template <class V>
    void Fields(V& v) {
        v("errorWindowDefinition", errorWindowDefinition);
        v("logInWindowDefinition", logInWindowDefinition);
        v("registerWindowDefinition", registerWindowDefinition);
        v("migrationWindowDefinition", migrationWindowDefinition);
        v("findDataWindowDefinition", findDataWindowDefinition);
        v("errorWindowTemplate", errorWindowTemplate);
        v("logInWindowTemplate", logInWindowTemplate);
        v("registerWindowTemplate", registerWindowTemplate);
        v("connectingOverlayTemplate", connectingOverlayTemplate);
        v("root", root);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Through the window service; false without one or without the definition.
    static bool OpenOnRoot(const DefinitionPtr& definition, const ObjectValue& context, const Closed& onClosed);
    // From the template; false without one. The controller is prepared and shown, and `wire` hooks its
    // signals to the answer, which destroys the instance and passes the bool on.
    template <class Controller, class Wire>
    bool FromTemplate(const TemplatePtr& windowTemplate, const ObjectValue& context, Closed onClosed, Wire wire);

    engine::Ref<engine::SceneObject> _overlay;
};

} // namespace quarnis
