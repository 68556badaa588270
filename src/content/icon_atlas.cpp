/*
 * Finds icons in an atlas by id or sprite name, and manages the atlas behind a handle. The
 * handle's look-ups go through iconAtlas(), which loads the asset on demand, so they return empty
 * results until it is available. The atlas remembers the last icon it examined, and both kinds of
 * look-up share that position. Grey materials are built per page on request and last until Unload.
 */
#include "content/icon_atlas.h"

#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace Braxo::Common {

void soIconAtlas::cIcon::describe(Type<cIcon>& type) {
    type.field("id", &cIcon::id);
    type.field("mat", &cIcon::mat);
    type.field("sp", &cIcon::sp);
}

void soIconAtlas::describe(Type<soIconAtlas>& type) {
    type.field("icon", &soIconAtlas::icon);
    type.field("count", &soIconAtlas::count);
    type.field("monoMaterial", &soIconAtlas::monoMaterial);
    type.field("m_iconSortByName", &soIconAtlas::m_iconSortByName);
}

// Needs ascending ids. Among 10, 20, 30, 40, 50, a search for 40 probes 30, then 50, then 40, so
// three probes; asking for 40 again is answered from the remembered position with none. The
// position follows every probe, so a miss moves it too.
const soIconAtlas::cIcon* soIconAtlas::GetIcon(int id) {
    m_probes = 0;
    // The list is a public field and may have shrunk since, so the remembered index is checked
    // against its size first.
    if (m_cur && *m_cur < icon.size() && icon[*m_cur].id == id) return &icon[*m_cur];
    size_t base = 0;
    size_t n = icon.size();
    while (n > 0) {
        size_t probe = base + n / 2;
        ++m_probes;
        m_cur = probe;
        if (icon[probe].id == id) return &icon[probe];
        if (icon[probe].id < id) {
            // The probed icon is left out of the upper part, which therefore holds n - n/2 - 1
            // entries, equal to (n - 1) / 2: for n = 4, one.
            base = probe + 1;
            n = (n - 1) / 2;
        } else {
            n = n / 2;
        }
    }
    return nullptr;
}

// Icons without a sprite have no name to match and are skipped. If two sprites share a name, the
// remembered one wins, otherwise the first in the list.
const soIconAtlas::cIcon* soIconAtlas::GetIcon(std::string_view name) {
    if (m_cur && *m_cur < icon.size() && icon[*m_cur].sp && icon[*m_cur].sp->name() == name)
        return &icon[*m_cur];
    for (size_t i = 0; i < icon.size(); ++i) {
        if (!icon[i].sp) continue;
        m_cur = i;
        if (icon[i].sp->name() == name) return &icon[i];
    }
    return nullptr;
}

Ref<Material> soIconAtlas::GetMaterial(int id) {
    const cIcon* found = GetIcon(id);
    return found ? found->mat : Ref<Material>();
}

Ref<Material> soIconAtlas::GetMaterial(std::string_view name) {
    const cIcon* found = GetIcon(name);
    return found ? found->mat : Ref<Material>();
}

Ref<Sprite> soIconAtlas::GetSprite(int id) {
    const cIcon* found = GetIcon(id);
    return found ? found->sp : Ref<Sprite>();
}

Ref<Sprite> soIconAtlas::GetSprite(std::string_view name) {
    const cIcon* found = GetIcon(name);
    return found ? found->sp : Ref<Sprite>();
}

Ref<Material> soIconAtlas::GetDefaultMaterial() const {
    return icon.empty() ? Ref<Material>() : icon.front().mat;
}

// ---- the handle

soIconAtlas* cIconAtlas::iconAtlas() {
    // An unsuccessful load is not remembered, so each call tries again; this is what lets a caller
    // poll until the bundle has come in.
    if (!m_iconAtlas) {
        m_iconAtlas = Sys::cResources::Load<soIconAtlas>(m_assetPath);
        if (m_iconAtlas) Sys::cDebug::LogFormat("cResources.Load({0}):{1}", m_assetPath, m_iconAtlas->name());
    }
    return m_iconAtlas.get();
}

void cIconAtlas::Download() {
    // There is nothing to request when assets are included with the application, or when the atlas
    // is built in and has no bundle name.
    if (Sys::cDebugSetting::assetBundleFrom() == Sys::eAssetBundleFrom::INCLUSION || !m_assetBundleName)
        return;
    Sys::cResources::PreloadAssetBundles({*m_assetBundleName});
}

bool cIconAtlas::Arrived() {
    if (IsDownloaded()) return true;
    // Asks again only if the bundle is not requested, not registered and not given up on. The
    // answer is still false after asking; a later call sees the result.
    if (m_assetBundleName && !Sys::cResources::IsRequested(*m_assetBundleName) &&
        !Sys::cResources::IsRegistAssetBundle(*m_assetBundleName) &&
        !Sys::cResources::IsGivenUp(*m_assetBundleName))
        Download();
    return false;
}

void cIconAtlas::Unload() {
    // With the atlas's own grey materials in use, or none asked for, there are no copies to
    // destroy. References are dropped before the bundle is removed.
    if (m_iconAtlas && (m_monoIsAtlas || !m_monoMaterial)) {
        m_iconAtlas = {};
        m_monoMaterial.reset();
        m_monoIsAtlas = false;
        if (m_assetBundleName) Sys::cResources::RemoveAssetBundle(*m_assetBundleName, true);
        return;
    }
    if (m_monoMaterial) {
        // A null slot is a page that no icon was asked for in grey.
        for (auto& material : *m_monoMaterial)
            if (material) destroyImmediate(Ref<Object>(material));
        m_monoMaterial.reset();
    }
    m_monoIsAtlas = false;
    m_iconAtlas = {};
    if (m_assetBundleName) Sys::cResources::RemoveAssetBundle(*m_assetBundleName, true);
}

Ref<Material> cIconAtlas::GetMaterial(int id) {
    soIconAtlas* atlas = iconAtlas();
    if (!atlas) return {};
    // Only this look-up treats INVALID_ID specially; the sprite and existence look-ups search for
    // it like any other id.
    if (id == INVALID_ID) return atlas->GetDefaultMaterial();
    return atlas->GetMaterial(id);
}

Ref<Material> cIconAtlas::GetMaterial(std::string_view name) {
    soIconAtlas* atlas = iconAtlas();
    return atlas ? atlas->GetMaterial(name) : Ref<Material>();
}

Ref<Sprite> cIconAtlas::GetSprite(int id) {
    soIconAtlas* atlas = iconAtlas();
    return atlas ? atlas->GetSprite(id) : Ref<Sprite>();
}

Ref<Sprite> cIconAtlas::GetSprite(std::string_view name) {
    soIconAtlas* atlas = iconAtlas();
    return atlas ? atlas->GetSprite(name) : Ref<Sprite>();
}

bool cIconAtlas::IsExist(int id) {
    soIconAtlas* atlas = iconAtlas();
    return atlas && atlas->IsExist(id);
}

bool cIconAtlas::IsExist(std::string_view name) {
    soIconAtlas* atlas = iconAtlas();
    return atlas && atlas->IsExist(name);
}

// Reads a single digit, so pages run from 0 to 9: "icons_3" gives 3, while "icons_12" gives 0
// because the character before the last is not an underscore.
int cIconAtlas::pageOf(std::string_view materialName) {
    size_t n = materialName.size();
    if (n >= 2 && materialName[n - 2] == '_' && materialName[n - 1] >= '0' && materialName[n - 1] <= '9')
        return materialName[n - 1] - '0';
    return 0;
}

// Grey copies are made once a page and kept until Unload; those the atlas brings are its own.
Ref<Material> cIconAtlas::GetMonoMaterial(int id) {
    Ref<Material> source = GetMaterial(id);
    if (!source) return {};
    int page = pageOf(source->name());
    soIconAtlas* atlas = iconAtlas();
    // The source of the grey materials is settled on the first call and kept until Unload.
    if (!m_monoMaterial) {
        m_monoMaterial.emplace();
        // The atlas's grey set is taken only if it covers every page. With a count of 3, three
        // materials are used as they are; two are ignored, and three empty slots are filled as
        // pages are asked for.
        if (atlas && static_cast<int>(atlas->monoMaterial.size()) >= atlas->count) {
            for (const Ref<Material>& material : atlas->monoMaterial)
                m_monoMaterial->push_back(material.lock());
            m_monoIsAtlas = true;
        } else {
            m_monoMaterial->resize(static_cast<size_t>(atlas ? std::max(atlas->count, 0) : 0));
        }
    }
    if (page < 0 || static_cast<size_t>(page) >= m_monoMaterial->size()) return {};
    // A reference into the array, so the copy made below is stored for the next request.
    std::shared_ptr<Material>& place = (*m_monoMaterial)[static_cast<size_t>(page)];
    if (!place) {
        // The source is shared by the icons drawn in colour, so the shader is changed on a copy.
        place = Material::copy(*source);
        bool iconShader = source->shader() && source->shader()->name().find("Icon") != std::string::npos;
        // If the grey shader is not found, the copy keeps the source's shader.
        if (Ref<Shader> grey = Shader::find(iconShader ? "Braxo/UI/IconMonochrome" : "Braxo/UI/Monochrome"))
            place->setShader(grey);
        // The suffix hides the page digit from pageOf: "icons_3_mono" would give 0, which is why
        // the page is read from the source's name.
        place->setName(source->name() + "_mono");
    }
    return place;
}

}  // namespace Braxo::Common
