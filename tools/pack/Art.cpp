/*
 * Turns the rows of the art manifests into jobs that each write a single picture or a sheet of
 * several frames with its list. A row with a "sheet" option is only gathered at first, and the
 * sheets become jobs once all rows are read. Painting waits until a job is run with a folder, so
 * the jobs carry copies of their frames and share one set of templates.
 */
#include "tools/pack/Steps.h"
#include "tools/pack/Templates.h"

namespace pack {
namespace {

enum Column { kName, kTemplate, kSize, kColours, kGlyph, kFirstOption };

struct Frame {
    std::string name;
    Picture picture;
};

// Later cells win: the option c1=#fff replaces the first colour of the colour cell, and a glyph
// option replaces the glyph cell.
Picture readPicture(const Row& row) {
    Picture picture{row.place, row.required(kTemplate, "template"), {}};
    picture.setSize(row.required(kSize, "size"));
    addColours(picture.parameters, row, kColours);
    if (!row.cell(kGlyph).empty()) picture.parameters["glyph"] = row.cell(kGlyph);
    addOptions(picture.parameters, row, kFirstOption);
    return picture;
}

// Frames and areas are paired by index, so both must be in the same order and `areas` at least as
// long. Each array reads x, y, width, height.
std::string describeSheet(const std::string& texture, const std::vector<Frame>& frames,
                          const std::vector<Area>& areas) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    text += "<key>texture</key><string>" + texture + "</string>\n<key>frames</key>\n<dict>\n";
    for (size_t index = 0; index < frames.size(); ++index) {
        const Area& area = areas[index];
        text += "<key>" + frames[index].name + "</key><array>";
        for (const int value : {area.x, area.y, area.width, area.height})
            text += "<integer>" + std::to_string(value) + "</integer>";
        text += "</array>\n";
    }
    return text + "</dict>\n</dict>\n</plist>\n";
}

Job pictureJob(const std::shared_ptr<const Templates>& templates, const Frame& frame) {
    Fingerprint fingerprint("picture 1");
    templates->fingerprint(frame.picture, fingerprint);
    return {frame.picture.place, {frame.name}, fingerprint, [=](const fs::path& folder) {
                templates->paint(frame.picture).save(folder / frame.name);
            }};
}

Job sheetJob(const std::shared_ptr<const Templates>& templates, const std::string& name,
             const std::vector<Frame>& frames) {
    Fingerprint fingerprint("sheet 1");
    // The name goes in ahead of its picture, so renaming, adding or moving a frame changes the
    // fingerprint of the whole sheet.
    for (const Frame& frame : frames) templates->fingerprint(frame.picture, fingerprint.add(frame.name));
    const std::string texture = name + ".png", list = name + ".plist";
    // front() needs at least one frame; planArt creates a sheet's entry only while it pushes the
    // first frame into it.
    return {frames.front().picture.place, {texture, list}, fingerprint, [=](const fs::path& folder) {
                std::vector<Canvas> pictures;
                pictures.reserve(frames.size());
                for (const Frame& frame : frames) pictures.push_back(templates->paint(frame.picture));
                const Atlas atlas = packAtlas(pictures);
                atlas.canvas.save(folder / texture);
                writeFile(folder / list, describeSheet(texture, frames, atlas.areas));
            }};
}

}  // namespace

void planArt(const fs::path& content, Plan& plan) {
    const auto templates = std::make_shared<const Templates>(content);
    std::map<std::string, std::vector<Frame>> sheets;
    for (const Row& row : readManifests(content / "art")) {
        plan.attempt([&] {
            Frame frame{row.required(kName, "name"), readPicture(row)};
            if (!frame.name.ends_with(".png") && !frame.name.ends_with(".jpg"))
                throw SourceError(row.place, "a picture's name ends in .png or .jpg");
            // Extracting the option also keeps it out of the parameters that the templates and the
            // fingerprint see. Only the stem counts, so sheet=ui and sheet=ui.png gather into the
            // same sheet.
            if (const auto sheet = frame.picture.parameters.extract("sheet")) {
                plan.claim("the frame " + frame.name, row.place);
                sheets[fs::path(sheet.mapped()).stem().string()].push_back(std::move(frame));
            } else {
                plan.add(pictureJob(templates, frame));
            }
        });
    }
    for (const auto& sheet : sheets) plan.attempt([&] { plan.add(sheetJob(templates, sheet.first, sheet.second)); });
}

}  // namespace pack
