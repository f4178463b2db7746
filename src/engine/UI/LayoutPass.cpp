#include "engine/UI/LayoutPass.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/VerticalLayout.h"

namespace engine {

void RunLayout(GameObject& object, FontMetrics& metrics) {
    if (auto* aspect = object.GetComponent<AspectRatioFitter>()) {
        Vec2 size = object.GetSize();
        object.SetSize({size.y * aspect->ratio, size.y});
    }
    if (auto* fitter = object.GetComponent<ContentSizeFitter>()) {
        Vec2 size = object.GetSize();
        if (fitter->fitHeight)
            size.y = PreferredHeight(object, size.x, metrics);
        object.SetSize(size);
    }
    if (auto* grid = object.GetComponent<GridLayout>())
        grid->Arrange(object);
    if (auto* layout = object.GetComponent<VerticalLayout>())
        layout->Arrange(object, metrics);
    // Hidden panels are laid out too, so what the game reads of them is right before they show.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        RunLayout(*object.Child(i), metrics);
    if (auto* scroll = object.GetComponent<ScrollView>())
        scroll->PlaceContent();
}

} // namespace engine
