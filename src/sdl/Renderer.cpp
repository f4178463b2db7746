#include "sdl/Renderer.h"

#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "sdl/AheadRasteriser.h"
#include "sdl/KeptPictures.h"
#include "sdl/TtfFonts.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace sdl {

namespace {

bool OnlySpaces(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

bool Overlaps(const SDL_FRect& rect, const std::optional<SDL_Rect>& clip, float screenWidth,
              float screenHeight) {
    float left = clip ? static_cast<float>(clip->x) : 0, top = clip ? static_cast<float>(clip->y) : 0;
    float right = clip ? static_cast<float>(clip->x + clip->w) : screenWidth;
    float bottom = clip ? static_cast<float>(clip->y + clip->h) : screenHeight;
    return rect.x < right && rect.x + rect.w > left && rect.y < bottom && rect.y + rect.h > top;
}

SDL_Color Sdl(engine::Color color) {
    return {color.r, color.g, color.b, color.a};
}

// SDL draws a texture into the whole pixels its rectangle's floats are cut to, each on its own.
bool Stretched(const TextureCache::Entry& entry, const SDL_FRect& dst) {
    return static_cast<int>(dst.w) != entry.width || static_cast<int>(dst.h) != entry.height;
}

uint8_t Multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

long Pixels(const std::vector<SDL_Rect>& areas) {
    long pixels = 0;
    for (const SDL_Rect& area : areas)
        pixels += static_cast<long>(area.w) * area.h;
    return pixels;
}

// Whether every stretched command that reaches into `within` lies, there, inside one of `parts`:
// SDL stretches a picture cut by a clip otherwise than a whole one, so drawing `within` in those
// parts keeps its pixels only then.
bool StretchedLieWhole(std::span<const DrawCommand> commands, const SDL_Rect& within,
                       std::span<const SDL_Rect> parts, int screenWidth, int screenHeight) {
    return std::all_of(commands.begin(), commands.end(), [&](const DrawCommand& command) {
        SDL_Rect reach = Reach(command, screenWidth, screenHeight);
        if (!command.scaled || !SDL_IntersectRect(&reach, &within, &reach))
            return true;
        return std::any_of(parts.begin(), parts.end(),
                           [&](const SDL_Rect& part) { return Contains(part, reach); });
    });
}

// The whole pixels SDL draws a picture of `size` into: it cuts a float to an int.
int Drawn(float size) {
    return static_cast<int>(std::fabs(size));
}

// A vector picture is rasterised at the size it is drawn, so it stays sharp at every size.
std::string SpriteKey(const engine::Sprite& sprite, const PictureSize& size) {
    std::string file = sprite.file.string();
    if (!sprite.IsVector())
        return file;
    std::string key = PictureKey(file, size.width, size.height);
    if (size.drawnWidth != size.width || size.drawnHeight != size.height)
        key += ">" + std::to_string(size.drawnWidth) + "x" + std::to_string(size.drawnHeight);
    return key;
}

// The size of an image's picture: that of its object at rest, whatever scale it passes through, so
// that a scale animated in or out draws one picture scaled rather than a new one at every step.
// None when it draws no picture.
std::optional<PictureSize> SizeOf(const engine::GameObject& object, const engine::Image& image) {
    engine::Vec2 size = object.GetSize();
    if (!image.sprite || image.sprite->Empty() || image.color.a == 0)
        return std::nullopt;
    PictureSize picture{static_cast<int>(std::lround(std::fabs(size.x))),
                        static_cast<int>(std::lround(std::fabs(size.y))), Drawn(size.x), Drawn(size.y)};
    if (picture.drawnWidth <= 0 || picture.drawnHeight <= 0)
        return std::nullopt;
    return picture;
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, engine::Engine& engine, std::filesystem::path keptPictures)
    : target(target), engine(engine), fonts(InstallFonts(engine)), keptPictures(std::move(keptPictures)) {
    // A screen's worth of text, and pictures for four: what one screen shows stays in either, and
    // what other panels showed stays while it fits.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    size_t screen = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
    texts.SetBudget(screen);
    sprites.SetBudget(4 * screen);
    if (!this->keptPictures.empty())
        RemoveUnfinishedPictures(this->keptPictures);
}

Renderer::~Renderer() = default;

std::vector<AheadRasteriser::Picture> Renderer::NotYetRasterised(bool hiddenToo) const {
    std::vector<AheadRasteriser::Picture> pictures;
    std::set<std::string> asked;
    auto pending = [&](const std::string& key) {
        return std::any_of(ahead.begin(), ahead.end(), [&](auto& batch) { return batch.pictures->Has(key); });
    };
    // A zero scale is one that is about to grow: its picture is the one drawn at rest.
    auto visit = [&](const engine::GameObject& object, auto& self) -> void {
        if (!object.IsActiveSelf() && !hiddenToo)
            return;
        if (auto* image = object.GetComponent<engine::Image>();
            image && image->sprite && image->sprite->IsVector())
            if (auto size = SizeOf(object, *image)) {
                std::string key = SpriteKey(*image->sprite, *size);
                if (!sprites.Contains(key) && !pending(key) && asked.insert(key).second)
                    pictures.push_back({key, image->sprite->file.string(), *size});
            }
        for (size_t i = 0; i < object.ChildCount(); ++i)
            self(*object.Child(i), self);
    };
    visit(engine.GetScene().Root(), visit);
    return pictures;
}

void Renderer::RasteriseAhead() {
    if (auto pictures = NotYetRasterised(false); !pictures.empty())
        ahead.push_back(
            {std::make_unique<AheadRasteriser>(std::move(pictures), AheadOptions{.keptIn = keptPictures})});
}

void Renderer::RasteriseLater() {
    // One worker: the frames drawn meanwhile keep the rest of the machine. Held as runs, they cost a
    // small part of their pixels until drawn. None is kept on disk, where one size of a picture is
    // kept, the one the start draws.
    if (auto pictures = NotYetRasterised(true); !pictures.empty())
        ahead.push_back({std::make_unique<AheadRasteriser>(std::move(pictures),
                                                           AheadOptions{.threads = 1, .asRuns = true}),
                         true});
}

void Renderer::Draw() {
    // What the first tick brought on screen rasterises in parallel while this frame draws. Panels
    // and dialogs that open later find their pictures made: they are rasterised once the first
    // frame is shown, while the next ones draw, rather than in the frame that shows them.
    if (!drawn)
        RasteriseAhead();
    else if (!laterAsked)
        RasteriseLater();
    laterAsked = drawn;
    drawn = true;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    screenWidth = static_cast<float>(width);
    screenHeight = static_cast<float>(height);
    commands.Begin();
    DrawObject(engine.GetScene().Root(), std::nullopt);
    Execute();
    texts.EndFrame();
    sprites.EndFrame();
    fonts.EndFrame();
    // A picture rasterised ahead stays until it is drawn: one of a panel yet to open however long
    // that takes, one of what shows (a scale about to grow) for as long as the cache keeps what
    // it no longer draws, after which its object has surely moved to another size.
    std::erase_if(ahead, [](Batch& batch) {
        if (batch.pictures->AllTaken())
            return true;
        if (batch.hidden || !batch.pictures->Finished())
            return false;
        return ++batch.framesDone > TextureCache::keepFrames;
    });
}

SDL_FRect Renderer::ToScreen(const engine::Rect& rect) const {
    return {rect.x, screenHeight - rect.Top(), rect.width, rect.height};
}

void Renderer::DrawObject(const engine::GameObject& object, std::optional<SDL_Rect> clip) {
    if (!object.IsActiveSelf())
        return;
    // Scales multiply down the tree, so nothing below a zero scale shows either.
    engine::Vec2 scale = object.GetWorldScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    if (auto* image = object.GetComponent<engine::Image>())
        DrawImage(object, *image, clip);
    if (auto* text = object.GetComponent<engine::Text>())
        DrawText(object, *text, clip);

    bool clips = object.GetComponent<engine::ScrollView>() != nullptr;
    if (clips) {
        SDL_FRect view = ToScreen(object.GetWorldRect());
        int left = static_cast<int>(std::lround(view.x)), top = static_cast<int>(std::lround(view.y));
        SDL_Rect own{left, top, static_cast<int>(std::lround(view.x + view.w)) - left,
                     static_cast<int>(std::lround(view.y + view.h)) - top};
        SDL_Rect inner = own;
        bool visible = clip ? SDL_IntersectRect(&own, &*clip, &inner) == SDL_TRUE : !SDL_RectEmpty(&own);
        if (!visible)
            return;
        for (size_t i = 0; i < object.ChildCount(); ++i)
            DrawObject(*object.Child(i), inner);
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        DrawObject(*object.Child(i), clip);
}

void Renderer::DrawImage(const engine::GameObject& object, const engine::Image& image,
                         std::optional<SDL_Rect> clip) {
    engine::Rect rect = object.GetWorldRect();
    if (rect.width <= 0 || rect.height <= 0 || image.color.a == 0)
        return;
    SDL_FRect dst = ToScreen(rect);
    if (!image.sprite) {
        commands.Add({nullptr, 0, dst, Sdl(image.color), SDL_BLENDMODE_BLEND, false, clip});
        return;
    }
    auto size = SizeOf(object, image);
    if (!size)
        return;
    const TextureCache::Entry& entry = SpriteTexture(*image.sprite, *size);
    if (!entry.texture)
        return;
    // At rest a vector picture is drawn at its own size into the whole pixels SDL would draw it
    // into: never stretched, so the frame copies it and a clip cuts it as it cuts the whole.
    engine::Vec2 scale = object.GetWorldScale();
    if (image.sprite->IsVector() && std::fabs(scale.x) == 1 && std::fabs(scale.y) == 1)
        dst = {static_cast<float>(static_cast<int>(dst.x)), static_cast<float>(static_cast<int>(dst.y)),
               static_cast<float>(size->drawnWidth), static_cast<float>(size->drawnHeight)};
    // Blending an opaque picture gives what copying it gives, at several times the cost.
    SDL_BlendMode blend = entry.opaque && image.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    bool stretched = Stretched(entry, dst);
    const Coverage& coverage = entry.coverage;
    bool atPixels = !stretched && dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
    // A part of the picture drawn where it lies in it, from `from` in the texture; unstretched, SDL
    // draws the texture at its own size.
    float across = stretched ? dst.w / static_cast<float>(entry.width) : 1,
          down = stretched ? dst.h / static_cast<float>(entry.height) : 1;
    auto add = [&](const SDL_Rect& part, const SDL_Rect& from, SDL_BlendMode mode) {
        SDL_FRect at{dst.x + static_cast<float>(part.x) * across, dst.y + static_cast<float>(part.y) * down,
                     static_cast<float>(part.w) * across, static_cast<float>(part.h) * down};
        if (part.w > 0 && part.h > 0 && Overlaps(at, clip, screenWidth, screenHeight))
            commands.Add(
                {entry.texture.get(), entry.serial, at, Sdl(image.color), mode, stretched, clip, from});
    };
    // Mostly empty, it is drawn only where it is painted (its texture may hold only those parts);
    // with an opaque face, the face is copied (what it hides then need not be drawn) and the rest
    // blended round it. The same pixels.
    if (!coverage.painted.empty() && (atPixels || !entry.packed.empty())) {
        for (size_t i = 0; i < coverage.painted.size(); ++i)
            add(coverage.painted[i], entry.packed.empty() ? coverage.painted[i] : entry.packed[i], blend);
    } else if (atPixels && !SDL_RectEmpty(&coverage.solid) && image.color.a == 255) {
        for (const SDL_Rect& rim : Around({0, 0, entry.width, entry.height}, coverage.solid))
            add(rim, rim, blend);
        add(coverage.solid, coverage.solid, SDL_BLENDMODE_NONE);
    } else {
        commands.Add({entry.texture.get(), entry.serial, dst, Sdl(image.color), blend, stretched, clip});
    }
}

void Renderer::Execute() {
    int width = static_cast<int>(screenWidth), height = static_cast<int>(screenHeight);
    drewWhole = !keepsLastFrame || redrawAll;
    redrawAll = false;
    if (drewWhole)
        drawnAreas.assign(1, SDL_Rect{0, 0, width, height});
    else
        drawnAreas = commands.Damage(width, height);
    const std::vector<DrawCommand>& frame = commands.Frame();
    // The commands from `first` on, into `area`, over the background where none came before.
    auto draw = [&](const SDL_Rect& area, size_t first) {
        if (area.w <= 0 || area.h <= 0)
            return;
        SDL_RenderSetClipRect(target, &area);
        if (first == 0) {
            // Clearing ignores the clip: the area is filled instead, which sets the same pixels.
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target, background.r, background.g, background.b, background.a);
            SDL_RenderFillRect(target, &area);
        }
        for (size_t i = first; i < frame.size(); ++i) {
            const DrawCommand& command = frame[i];
            SDL_Rect reach = Reach(command, width, height), clip = command.clip ? *command.clip : area;
            if (SDL_HasIntersection(&reach, &area) && SDL_IntersectRect(&clip, &area, &clip))
                Issue(command, &clip);
        }
    };
    // Under the last picture copied over much of the area (a dialog's face, the background), what
    // came before it is hidden: there, only it and what follows are drawn.
    auto drawFrom = [&](const SDL_Rect& area, size_t first) {
        if (first == 0)
            repaintedAreas.push_back(area);
        Hidden hidden = HiddenIn(area, width, height);
        if (!hidden.by || *hidden.by < first) {
            draw(area, first);
            return;
        }
        for (const SDL_Rect& part : Around(area, hidden.face))
            draw(part, first);
        draw(hidden.face, *hidden.by);
    };
    repaintedAreas.clear();
    std::optional<Layer> layer = drewWhole ? std::nullopt : NewLayer(width, height);
    for (const SDL_Rect& area : drawnAreas) {
        if (!layer) {
            drawFrom(area, 0);
            continue;
        }
        SDL_Rect piece;
        for (const SDL_Rect& under : layer->under)
            if (SDL_IntersectRect(&area, &under, &piece))
                drawFrom(piece, 0);
        for (const SDL_Rect& over : layer->over)
            if (SDL_IntersectRect(&area, &over, &piece))
                drawFrom(piece, layer->first);
    }
}

std::optional<Renderer::Layer> Renderer::NewLayer(int width, int height) const {
    const std::vector<DrawCommand>& frame = commands.Frame();
    long screen = static_cast<long>(width) * height;
    if (Pixels(drawnAreas) * 2 < screen)
        return std::nullopt;
    // The layer begins with a command over half the screen or more that the last frame did not have.
    auto large = [&](const DrawCommand& command) {
        SDL_Rect reach = Reach(command, width, height);
        return static_cast<long>(reach.w) * reach.h * 2 >= screen;
    };
    Layer layer;
    for (layer.first = 1; layer.first < frame.size(); ++layer.first)
        if (large(frame[layer.first]) && !commands.LastHad(frame[layer.first]))
            break;
    if (layer.first >= frame.size())
        return std::nullopt;
    layer.under = commands.DamageBefore(layer.first, width, height);
    if (Pixels(layer.under) * 2 > screen)
        return std::nullopt;
    layer.over = Outside({0, 0, width, height}, layer.under);
    // The layer is drawn in those parts (what lies under it is whole in the damage already).
    std::vector<SDL_Rect> parts = layer.under;
    parts.insert(parts.end(), layer.over.begin(), layer.over.end());
    if (!StretchedLieWhole(std::span(frame).subspan(layer.first), {0, 0, width, height}, parts, width,
                           height))
        return std::nullopt;
    return layer;
}

Renderer::Hidden Renderer::HiddenIn(const SDL_Rect& area, int width, int height) const {
    const std::vector<DrawCommand>& frame = commands.Frame();
    Hidden hidden;
    for (size_t i = frame.size(); i-- > 0;) {
        const DrawCommand& command = frame[i];
        const SDL_FRect& dst = command.dst;
        if (!command.texture || command.blend != SDL_BLENDMODE_NONE || command.scaled ||
            dst.x != std::floor(dst.x) || dst.y != std::floor(dst.y))
            continue;
        SDL_Rect face{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
        if ((command.clip && !SDL_IntersectRect(&face, &*command.clip, &face)) ||
            !SDL_IntersectRect(&face, &area, &face))
            continue;
        // Too small to spare more than splitting the area costs.
        if (static_cast<long>(face.w) * face.h * 4 < static_cast<long>(area.w) * area.h)
            continue;
        hidden = {i, face};
        break;
    }
    if (!hidden.by)
        return hidden;
    // The area is drawn in parts: the face and what lies round it.
    std::array<SDL_Rect, 4> around = Around(area, hidden.face);
    std::array<SDL_Rect, 5> parts{hidden.face, around[0], around[1], around[2], around[3]};
    return StretchedLieWhole(frame, area, parts, width, height) ? hidden : Hidden{};
}

void Renderer::Present() {
    // Into the window's own framebuffer, only what this frame drew goes to the screen: the rest of
    // the window already shows it, and sending the whole of it costs in proportion to its pixels.
    SDL_Window* window = SDL_RenderGetWindow(target);
    if (drewWhole || !window) {
        SDL_RenderPresent(target);
        return;
    }
    SDL_RenderFlush(target);
    if (!drawnAreas.empty() &&
        SDL_UpdateWindowSurfaceRects(window, drawnAreas.data(), static_cast<int>(drawnAreas.size())) != 0)
        SDL_RenderPresent(target);
}

void Renderer::Issue(const DrawCommand& command, const SDL_Rect* clip) {
    SDL_RenderSetClipRect(target, clip);
    if (!command.texture) {
        SDL_SetRenderDrawBlendMode(target, command.blend);
        SDL_SetRenderDrawColor(target, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderFillRectF(target, &command.dst);
        return;
    }
    SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(command.texture, command.color.a);
    SDL_SetTextureBlendMode(command.texture, command.blend);
    SDL_RenderCopyF(target, command.texture, SDL_RectEmpty(&command.src) ? nullptr : &command.src,
                    &command.dst);
}

std::optional<Rasterised> Renderer::TakeAhead(const std::string& key, bool& madeHere) {
    for (Batch& batch : ahead)
        if (auto picture = batch.pictures->Take(key, &madeHere))
            return picture;
    return std::nullopt;
}

bool Renderer::RasterisingAhead() const {
    return std::any_of(ahead.begin(), ahead.end(),
                       [](const Batch& batch) { return !batch.pictures->Finished(); });
}

const TextureCache::Entry& Renderer::SpriteTexture(const engine::Sprite& sprite, const PictureSize& size) {
    std::string file = sprite.file.string();
    std::string key = SpriteKey(sprite, size);
    auto rasterise = [&] {
        Rasterised picture;
        if (!sprite.IsVector()) {
            picture.surface.reset(IMG_Load(file.c_str()));
            if (!picture.surface)
                picture.error = IMG_GetError();
        } else {
            bool madeHere = true;
            if (auto ready = TakeAhead(key, madeHere))
                picture = std::move(*ready);
            else
                picture = RasteriseSvg(file, size);
            if (madeHere)
                rasterisedByFrames.insert(key);
        }
        if (picture.runs)
            return MakeEntry(target, *picture.runs, std::move(picture.coverage));
        if (!picture.surface && unreadable.insert(file).second)
            engine::Log("Renderer: cannot read " + sprite.path + ": " + picture.error);
        return MakeEntry(target, std::move(picture.surface), std::move(picture.coverage));
    };
    return sprites.Get(key, rasterise, file);
}

void Renderer::DrawText(const engine::GameObject& object, const engine::Text& text,
                        std::optional<SDL_Rect> clip) {
    engine::Vec2 size = object.GetSize();
    const engine::TextBlock& block = text.Layout(size, fonts);
    engine::Vec2 scale = object.GetWorldScale();
    scale = {std::fabs(scale.x), std::fabs(scale.y)};
    engine::Rect world = object.GetWorldRect();
    float boxTop = screenHeight - world.Top();

    struct Placed {
        const TextureCache::Entry* entry;
        SDL_FRect dst;
        engine::Color color;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        engine::Vec2 origin = engine::LineOrigin(block, i, size, text.alignment);
        for (const engine::TextRun& run : block.lines[i].runs) {
            if (OnlySpaces(run.text))
                continue;
            SDL_FRect area{world.x + (origin.x + run.x) * scale.x, boxTop + origin.y * scale.y,
                           run.width * scale.x, block.lineHeight * scale.y};
            if (!Overlaps(area, clip, screenWidth, screenHeight))
                continue;
            TTF_Font* face = fonts.Get(text.font, block.fontSize, run.bold);
            if (!face)
                continue;
            std::string utf8 = engine::ToUtf8(run.text);
            std::string key =
                text.font + '\x1f' + std::to_string(block.fontSize) + (run.bold ? "b" : "r") + '\x1f' + utf8;
            const TextureCache::Entry& entry = texts.Get(key, [&] {
                SurfacePtr surface(TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
                if (!surface)
                    engine::Log(std::string("Renderer: ") + TTF_GetError());
                return MakeEntry(target, std::move(surface));
            });
            if (!entry.texture)
                continue;
            // A colour tag sets the colour; the text's own alpha still fades the whole text.
            engine::Color color = run.color;
            if (color != text.color)
                color.a = Multiply(color.a, text.color.a);
            float glyphTop = area.y + (block.lineHeight - static_cast<float>(entry.height)) * 0.5f * scale.y;
            placed.push_back(
                {&entry,
                 {std::round(area.x), std::round(glyphTop), static_cast<float>(entry.width) * scale.x,
                  static_cast<float>(entry.height) * scale.y},
                 color});
        }
    }

    // All of the shadow goes beneath all of the text; its offset is y-up like every engine distance.
    if (auto* shadow = object.GetComponent<engine::Shadow>()) {
        engine::Vec2 offset{shadow->effectDistance.x * scale.x, -shadow->effectDistance.y * scale.y};
        for (const Placed& item : placed) {
            engine::Color color = shadow->effectColor;
            color.a = Multiply(color.a, item.color.a);
            SDL_FRect dst{item.dst.x + offset.x, item.dst.y + offset.y, item.dst.w, item.dst.h};
            commands.Add({item.entry->texture.get(), item.entry->serial, dst, Sdl(color), SDL_BLENDMODE_BLEND,
                          Stretched(*item.entry, dst), clip});
        }
    }
    for (const Placed& item : placed)
        commands.Add({item.entry->texture.get(), item.entry->serial, item.dst, Sdl(item.color),
                      SDL_BLENDMODE_BLEND, Stretched(*item.entry, item.dst), clip});
}

} // namespace sdl
