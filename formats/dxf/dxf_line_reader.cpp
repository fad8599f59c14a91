/*
 * Cuts a byte sequence into lines. Next searches the text at hand for a LF and calls ReadPiece for
 * more when there is none. Both sources share this path through text_ and pos_.
 */
#include "formats/dxf/dxf_line_reader.h"

#include "formats/dxf/dxf_file.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view TextOf(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// With ended_ set from the start, ReadPiece returns before it touches the null file_.
DxfLineReader::DxfLineReader(std::span<const std::uint8_t> bytes) : text_(TextOf(bytes)), ended_(true)
{
    Start();
}

DxfLineReader::DxfLineReader(ReadableFile& file) : file_(&file) {}

void DxfLineReader::Start()
{
    if (text_.starts_with(kUtf8Bom)) pos_ = kUtf8Bom.size();
    started_ = true;
}

bool DxfLineReader::ReadPiece()
{
    if (ended_) return false;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ = 0;
    const std::size_t before = buffer_.size();
    error_ = file_->ReadOn(buffer_, before + kPieceBytes);
    // A piece that comes up short marks the end.
    ended_ = error_ != 0 || buffer_.size() < before + kPieceBytes;
    // The buffer may have moved as it grew, so the view is taken anew.
    text_ = TextOf(buffer_);
    // The byte order mark is known once the first piece is there.
    if (!started_) Start();
    return error_ == 0 && buffer_.size() > before;
}

bool DxfLineReader::Next(std::string_view& line)
{
    std::size_t end = text_.find('\n', pos_);
    while (end == std::string_view::npos) {
        // A line that is already too long is not read to its end.
        if (text_.size() - pos_ > kMaxDxfLineBytes + 1) {
            // The one byte over the limit may be a CR still to be dropped.
            tooLong_ = true;
            return false;
        }
        // Kept as a length because ReadPiece changes pos_; the search resumes behind these bytes.
        const std::size_t searched = text_.size() - pos_;
        if (!ReadPiece()) {
            if (error_ != 0 || pos_ >= text_.size()) return false;
            end = text_.size();
            break;
        }
        end = text_.find('\n', pos_ + searched);
    }
    line = text_.substr(pos_, end - pos_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxDxfLineBytes) {
        tooLong_ = true;
        return false;
    }
    pos_ = end + 1;
    return true;
}
