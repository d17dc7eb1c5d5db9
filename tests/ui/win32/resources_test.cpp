/*
 * Checks that the dialogs, menus, bitmaps and icons compiled into the test program's resources
 * agree with the program's own layout tables and picture store. TemplateReader walks the raw bytes
 * of an extended dialog template with a moving cursor, and ReadDialog uses it to rebuild a
 * DialogTemplate, which the first test compares control by control with the OptionsDialog and
 * AboutBoxDialog tables. Menus are loaded with LoadMenuW and compared item by item by position.
 * Bitmaps are enumerated and cross-checked both ways against ProgramResources, and icons are
 * loaded at fixed sizes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/window_resources.h"
#include "platform/win32/win32_text.h"
#include "res/program_resources.h"
#include "ui/win32/gdi_object.h"

namespace tessaly {
namespace {

// A dialog template as the program's resources hold it (the extended format windres writes).
struct TemplateControl {
    int id = 0;
    DialogUnits place;
    std::wstring text;
};

struct DialogTemplate {
    Size size;
    std::wstring caption;
    std::wstring font;
    int points = 0;
    std::vector<TemplateControl> controls;
};

// Reads little-endian fields in template order. Each read advances the cursor, so the calls must
// follow the layout exactly, and no read checks the resource's end.
class TemplateReader {
  public:
    explicit TemplateReader(const std::uint8_t* data) : data_(data) {}

    // memcpy lets a field be read at any offset, aligned or not.
    std::uint16_t Word() {
        std::uint16_t value;
        std::memcpy(&value, data_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::uint32_t Dword() {
        std::uint32_t value;
        std::memcpy(&value, data_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    // A string, or an ordinal (0xFFFF and a number) shown as "#number".
    std::wstring StringOrOrdinal() {
        std::uint16_t first = Word();
        if (first == 0xFFFF) {
            return L"#" + std::to_wstring(Word());
        }
        std::wstring text;
        while (first != 0) {
            text += static_cast<wchar_t>(first);
            first = Word();
        }
        return text;
    }
    void Skip(std::size_t bytes) { at_ += bytes; }
    // Rounds the cursor up to a multiple of four, as each control record in the template starts on
    // a DWORD boundary; for example 6 becomes (6 + 3) & ~3 = 8, while 8 stays 8.
    void AlignToDword() { at_ = (at_ + 3) & ~std::size_t{3}; }

  private:
    const std::uint8_t* data_;
    std::size_t at_ = 0;
};

DialogTemplate ReadDialog(int id) {
    // Resource type 5 is the Win32 dialog type (RT_DIALOG); a null module means the running test
    // executable.
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
    if (resource == nullptr) {
        ADD_FAILURE() << "no dialog " << id;
        // Returns an empty template, so the size and count checks in the caller fail instead of
        // the test crashing.
        return {};
    }
    TemplateReader in(
        static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, resource))));
    DialogTemplate dialog;
    EXPECT_EQ(in.Word(), 1);       // version
    EXPECT_EQ(in.Word(), 0xFFFF);  // extended template
    in.Skip(8);                    // help id, extended style
    const std::uint32_t style = in.Dword();
    // The count read here is the number of control records the loop below reads.
    const int count = in.Word();
    in.Skip(4);  // x, y
    dialog.size.width = in.Short();
    dialog.size.height = in.Short();
    in.StringOrOrdinal();  // menu
    in.StringOrOrdinal();  // class
    dialog.caption = in.StringOrOrdinal();
    // The font fields are present only when the style has DS_SETFONT; otherwise points stays 0 and
    // font stays empty.
    if ((style & DS_SETFONT) != 0) {
        dialog.points = in.Word();
        in.Skip(4);  // weight, italic, character set
        dialog.font = in.StringOrOrdinal();
    }
    for (int i = 0; i < count; ++i) {
        in.AlignToDword();
        in.Skip(12);  // help id, extended style, style
        TemplateControl control;
        control.place.x = in.Short();
        control.place.y = in.Short();
        control.place.width = in.Short();
        control.place.height = in.Short();
        // The extended format stores the id in 32 bits; going through int32 makes 0xFFFFFFFF read
        // as -1 rather than a large positive int.
        control.id = static_cast<int>(static_cast<std::int32_t>(in.Dword()));
        in.StringOrOrdinal();  // class
        control.text = in.StringOrOrdinal();
        // The creation data is a word giving its length in bytes, followed by that many bytes.
        in.Skip(in.Word());  // creation data
        dialog.controls.push_back(control);
    }
    return dialog;
}

// The kinds whose text is the template's; the others get theirs at run time or have none.
bool TextInTemplate(DialogControlKind kind) {
    switch (kind) {
        case DialogControlKind::GroupBox:
        case DialogControlKind::CheckBox:
        case DialogControlKind::Label:
        case DialogControlKind::PushButton:
        case DialogControlKind::DefaultButton:
            return true;
        default:
            return false;
    }
}

TEST(ResourcesTest, DialogsMatchTheProgramsLayoutTables) {
    for (const DialogResource* table : {&OptionsDialog(), &AboutBoxDialog()}) {
        SCOPED_TRACE(std::string(table->caption));
        const DialogTemplate dialog = ReadDialog(table->id);
        // Controls are matched by position, so the table's order must be the template's order.
        // Texts are compared only for the kinds TextInTemplate accepts.
        EXPECT_EQ(dialog.size, table->size);
        EXPECT_EQ(dialog.caption, WideFromUtf8(table->caption));
        EXPECT_EQ(dialog.font, WideFromUtf8(table->font));
        EXPECT_EQ(dialog.points, table->fontPoints);
        ASSERT_EQ(dialog.controls.size(), table->controls.size());
        for (std::size_t i = 0; i < table->controls.size(); ++i) {
            const DialogControl& expected = table->controls[i];
            const TemplateControl& actual = dialog.controls[i];
            SCOPED_TRACE(std::string(expected.text) + " #" + std::to_string(expected.id));
            EXPECT_EQ(actual.id, expected.id);
            EXPECT_EQ(actual.place, expected.place);
            if (TextInTemplate(expected.kind)) {
                EXPECT_EQ(actual.text, WideFromUtf8(expected.text));
            }
        }
    }
}

void ExpectMenu(HMENU menu, const MenuResource& table) {
    ASSERT_NE(menu, nullptr);
    // Each top-level item must be one popup, in table order; GetSubMenu below works by position.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(table.popups.size()));
    for (std::size_t p = 0; p < table.popups.size(); ++p) {
        const MenuPopup& popup = table.popups[p];
        SCOPED_TRACE(std::string(popup.title));
        HMENU sub = GetSubMenu(menu, static_cast<int>(p));
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(GetMenuItemCount(sub), static_cast<int>(popup.items.size()));
        for (std::size_t i = 0; i < popup.items.size(); ++i) {
            const MenuItem& item = popup.items[i];
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_ID;
            ASSERT_TRUE(GetMenuItemInfoW(sub, static_cast<UINT>(i), TRUE, &info));
            // Separators are matched by type only; their id and text are not compared.
            EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.IsSeparator()) << i;
            if (!item.IsSeparator()) {
                // Menu texts of 127 characters or more would be cut off here and fail the
                // comparison.
                wchar_t text[128] = {};
                GetMenuStringW(sub, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
                EXPECT_EQ(static_cast<int>(info.wID), item.command);
                EXPECT_EQ(std::wstring(text), WideFromUtf8(item.text));
            }
        }
    }
}

TEST(ResourcesTest, MenusMatchTheProgramsMenuTables) {
    for (const MenuResource* table : {&MainMenu(), &TrayMenu()}) {
        SCOPED_TRACE(table->id);
        HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(table->id));
        ExpectMenu(menu, *table);
        DestroyMenu(menu);
    }
}

// Called once per bitmap resource name; names given as strings are ignored. Returning TRUE keeps
// the enumeration going.
BOOL CALLBACK CollectBitmapId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) {
    if (IS_INTRESOURCE(name)) {
        reinterpret_cast<std::set<int>*>(ids)->insert(
            static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
    }
    return TRUE;
}

// Every picture the program embeds is a bitmap resource of the same id and size, and there is
// no other.
TEST(ResourcesTest, EveryPictureIsABitmapUnderItsId) {
    std::set<int> ids;
    // Resource type 2 is the Win32 bitmap type (RT_BITMAP).
    EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(2), &CollectBitmapId,
                       reinterpret_cast<LONG_PTR>(&ids));
    std::size_t pictures = 0;
    // Only ids 1 to 999 are looked up. A bitmap with any other id is still caught, by the count
    // check below, because ids would then hold more entries than there are pictures.
    for (int id = 1; id < 1000; ++id) {
        const Image& picture = ProgramResources().Find(id);
        if (picture.empty()) {
            EXPECT_FALSE(ids.contains(id)) << "bitmap " << id << " is no picture of the program";
            continue;
        }
        ++pictures;
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.contains(id));
        const Bitmap bitmap = LoadResourceBitmap(id);
        const SIZE size = BitmapSize(bitmap.get());
        EXPECT_EQ(size.cx, picture.width());
        EXPECT_EQ(size.cy, picture.height());
    }
    EXPECT_EQ(ids.size(), pictures);
    // Guards against a lookup that finds nothing, which would otherwise pass every check.
    EXPECT_GT(pictures, 80u);
}

TEST(ResourcesTest, IconsLoadAtTheirSizes) {
    struct IconCase {
        int id;
        int size;
    };
    for (const IconCase icon : {IconCase{128, 16}, IconCase{128, 32}, IconCase{128, 48},
                                IconCase{133, 16}, IconCase{134, 16}}) {
        SCOPED_TRACE(std::to_string(icon.id) + " at " + std::to_string(icon.size));
        HICON handle =
            static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon.id),
                                          IMAGE_ICON, icon.size, icon.size, 0));
        ASSERT_NE(handle, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(handle, &info));
        // Only the width of the colour bitmap is checked, and only for the ids and sizes listed.
        EXPECT_EQ(BitmapSize(info.hbmColor).cx, icon.size);
        // GetIconInfo hands out new colour and mask bitmaps that the caller must delete.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(handle);
    }
}

}  // namespace
}  // namespace tessaly
