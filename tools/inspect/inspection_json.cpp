/*
 * Writes an InspectionReport as hand-built JSON, indented by two spaces with one field per line.
 * Points become two-number arrays, and each piece becomes an object on its own line. "located" is
 * not stored in the report but derived from scanTicks being above zero.
 */
#include <sstream>

#include "tools/inspect/inspection.h"

namespace tessaly {
namespace {

const char* Bool(bool value) {
    return value ? "true" : "false";
}

void WritePoint(std::ostream& out, Point p) {
    out << '[' << p.x << ", " << p.y << ']';
}

void WritePoints(std::ostream& out, const std::vector<Point>& points) {
    out << '[';
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The separator goes before every element but the first, so an empty list prints as [].
        out << (i == 0 ? "" : ", ");
        WritePoint(out, points[i]);
    }
    out << ']';
}

void WritePieces(std::ostream& out, const std::vector<mainType>& pieces) {
    // An empty list stays inline as [] instead of an open bracket block with nothing in it.
    if (pieces.empty()) {
        out << "[]";
        return;
    }
    out << "[\n";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const mainType& piece = pieces[i];
        out << "    {\"center\": ";
        WritePoint(out, {piece.CenterX, piece.CenterY});
        out << ", \"leftFlat\": " << Bool(piece.LeftFlat)
            << ", \"rightFlat\": " << Bool(piece.RightFlat)
            << ", \"topFlat\": " << Bool(piece.TopFlat)
            << ", \"bottomFlat\": " << Bool(piece.BottomFlat)
            << ", \"greenCount\": " << piece.GreenCount << '}'
            << (i + 1 < pieces.size() ? ",\n" : "\n");
    }
    // Indented to line up with the "pieces" field name above it.
    out << "  ]";
}

}  // namespace

std::string ToJson(const InspectionReport& report) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"located\": " << Bool(report.scanTicks > 0) << ",\n";
    out << "  \"scanTicks\": " << report.scanTicks << ",\n";
    out << "  \"layout\": " << report.layout << ",\n";
    out << "  \"origin\": ";
    WritePoint(out, report.origin);
    out << ",\n";
    // Only '.' and 'X' ever stand in the state string: nothing to escape.
    out << "  \"state\": \"" << report.state << "\",\n";
    out << "  \"difficulty\": " << report.difficulty << ",\n";
    out << "  \"pieces\": ";
    WritePieces(out, report.pieces);
    out << ",\n";
    out << "  \"openCells\": [";
    for (std::size_t i = 0; i < report.openCells.size(); ++i) {
        out << (i == 0 ? "" : ", ") << report.openCells[i];
    }
    out << "],\n";
    out << "  \"pickupPoints\": ";
    WritePoints(out, report.pickupPoints);
    out << ",\n";
    out << "  \"listPoints\": ";
    WritePoints(out, report.listPoints);
    // listPoints is the final field, so it gets no comma before the closing brace.
    out << "\n}\n";
    return out.str();
}

}  // namespace tessaly
