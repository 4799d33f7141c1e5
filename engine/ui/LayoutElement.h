#pragma once
// The sizes a layout may give a UI object: minimum, preferred and flexible, each per axis (-1: not
// set), and whether layouts leave it out. The row and column layouts read them (LayoutUtility.h); a
// change marks the layout group of its parent, so that a size tweened frame by frame is laid out.

#include "engine/core/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    LayoutElement() = default;

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    int LayoutPriority() const { return _layoutPriority; }
    void SetLayoutPriority(int priority) { _layoutPriority = priority; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("ignoreLayout", _ignoreLayout);
        v("minWidth", _minWidth);
        v("minHeight", _minHeight);
        v("preferredWidth", _preferredWidth);
        v("preferredHeight", _preferredHeight);
        v("flexibleWidth", _flexibleWidth);
        v("flexibleHeight", _flexibleHeight);
        v("layoutPriority", _layoutPriority);
    }

private:
    void Set(float& field, float value);
    void MarkParentLayout();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
