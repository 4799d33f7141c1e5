#pragma once
// Markers that the designer tooling reads from the code; nothing in the app reads them. They are kept
// together because none of them does anything.

#include <string>
#include <utility>

namespace quarnis {

// The asset to create when a marked field is empty.
struct CreateIfMissingAttribute {
    std::string AssetPath;
    std::string AssetName;

    CreateIfMissingAttribute(std::string assetPath, std::string assetName)
        : AssetPath(std::move(assetPath)), AssetName(std::move(assetName)) {}
};

// Draws an integer field as a layer choice.
struct LayerFieldAttribute {};

// Draws a toolbar beside a field with the named method.
struct AdditiveToolbarAttribute {
    std::string OnBarGUI;
    bool HideFoldout = false;
};

struct ProxyEventAttribute {};

// Statics reset, and methods run, when play starts without the code being reloaded.
struct ClearOnReloadAttribute {};
struct ExecuteOnReloadAttribute {};

} // namespace quarnis
