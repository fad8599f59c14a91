// The user services of tests: every message and question is recorded in
// order, and every question and dialog is answered from queues that the test
// fills beforehand. An empty queue answers as the user who cancels: No for a
// question, nothing for a dialog.
#pragma once

#include "platform/user_services.h"

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

struct RecordedMessage {
    enum class Kind { Message, Question };
    Kind kind;
    std::string text;

    bool operator==(const RecordedMessage&) const = default;
};

class ScriptedUserServices : public UserServices {
public:
    // The script.
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueFileToOpen(const std::string& path) { filesToOpen_.push_back(path); }
    // A file to save to, chosen with the filter of that index.
    void QueueFileToSave(const std::string& path, std::size_t filter = 0)
    {
        filesToSave_.push_back({path, filter});
    }
    void QueueFolder(const std::string& folder) { folders_.push_back(folder); }
    void QueueColour(COLORREF colour) { colours_.push_back(colour); }
    void SetFontFamilies(std::vector<std::string> families) { fontFamilies_ = std::move(families); }

    // What happened.
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    // The texts of the messages and questions, in order.
    std::vector<std::string> MessageTexts() const;
    std::size_t BeepCount() const { return beepCount_; }
    // Every open and save dialog asked for, in order.
    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }

    void ShowMessage(const std::string& text) override;
    MessageAnswer AskYesNo(const std::string& text) override;
    // Unanswered, it cancels: the safe answer when a drawing may be lost.
    MessageAnswer AskYesNoCancel(const std::string& text) override;
    void Beep() override { ++beepCount_; }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<SaveFileChoice> ChooseFileAndFilterToSave(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initial) override;
    std::optional<COLORREF> ChooseColour(COLORREF initial, CustomColours& customColours) override;
    std::vector<std::string> ListFontFamilies() override { return fontFamilies_; }

private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::string> filesToOpen_;
    std::deque<SaveFileChoice> filesToSave_;
    std::deque<std::string> folders_;
    std::deque<COLORREF> colours_;
    std::vector<std::string> fontFamilies_;

    std::vector<RecordedMessage> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::size_t beepCount_ = 0;
};
