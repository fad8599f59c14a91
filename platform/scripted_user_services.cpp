/*
 * Stands in for the user: calls are answered from queues filled beforehand, and messages,
 * questions and file requests are logged. Each answer is used up once, in the order queued. When a
 * queue runs dry, the calls fall back to refusing or cancelling.
 */
#include "platform/scripted_user_services.h"

namespace {

template <typename T>
std::optional<T> TakeFront(std::deque<T>& queue)
{
    if (queue.empty()) return std::nullopt;
    // The value is moved out before pop_front destroys its element.
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

std::vector<std::string> ScriptedUserServices::MessageTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(messages_.size());
    for (const RecordedMessage& message : messages_) texts.push_back(message.text);
    return texts;
}

void ScriptedUserServices::ShowMessage(const std::string& text)
{
    messages_.push_back({RecordedMessage::Kind::Message, text});
}

MessageAnswer ScriptedUserServices::AskYesNo(const std::string& text)
{
    messages_.push_back({RecordedMessage::Kind::Question, text});
    // A queued answer is returned as it is, even one this question does not offer.
    return TakeFront(answers_).value_or(MessageAnswer::No);
}

MessageAnswer ScriptedUserServices::AskYesNoCancel(const std::string& text)
{
    messages_.push_back({RecordedMessage::Kind::Question, text});
    return TakeFront(answers_).value_or(MessageAnswer::Cancel);
}

std::optional<std::string> ScriptedUserServices::ChooseFileToOpen(const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    return TakeFront(filesToOpen_);
}

std::optional<std::string> ScriptedUserServices::ChooseFileToSave(const FileDialogRequest& request)
{
    // Both save calls draw on the same queue, and going through the other one logs the request
    // just once.
    std::optional<SaveFileChoice> choice = ChooseFileAndFilterToSave(request);
    if (!choice) return std::nullopt;
    return std::move(choice->path);
}

std::optional<SaveFileChoice> ScriptedUserServices::ChooseFileAndFilterToSave(
    const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    return TakeFront(filesToSave_);
}

std::optional<std::string> ScriptedUserServices::ChooseFolder(const std::string& title,
                                                              const std::string& initial)
{
    return TakeFront(folders_);
}

std::optional<COLORREF> ScriptedUserServices::ChooseColour(COLORREF initial, CustomColours& customColours)
{
    // The initial colour is ignored and customColours stays unchanged.
    return TakeFront(colours_);
}
