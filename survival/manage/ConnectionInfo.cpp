/*
 * Copies the network game's settings into the input fields on each showing, and writes them back
 * one at a time through the setters. The values live in the object behind Bastio::gameNetwork, so
 * this class keeps no copy of them. While that object is absent, showing the panel and calling a
 * setter both change nothing.
 */
#include "survival/manage/ConnectionInfo.h"

#include "engine/core/TextForm.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameNetwork.h"

void ConnectionInfo::OnEnable() {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network) return;
  // Filling a field without notifying keeps its change event from firing, so showing the panel
  // does not count as an edit.
  if (PortText) PortText->SetTextWithoutNotify(std::to_string(network->networkPort));
  if (ServerIPText) ServerIPText->SetTextWithoutNotify(network->networkAddress);
  if (ServerNameText) ServerNameText->SetTextWithoutNotify(network->matchName);
  if (ServerNameFillterText) ServerNameFillterText->SetTextWithoutNotify(network->HostNameFillter);
  if (PaasswordText) PaasswordText->SetTextWithoutNotify(network->HostPassword);
}

// The text comes from the field passed in, not from the member ServerIPText; the other setters
// work the same way.
void ConnectionInfo::SetServerIP(engine::InputField* field) {
  if (GameNetwork* network = Bastio::gameNetwork.get(); network && field) network->networkAddress = field->text();
}

void ConnectionInfo::SetServerName(engine::InputField* field) {
  if (GameNetwork* network = Bastio::gameNetwork.get(); network && field) network->matchName = field->text();
}

void ConnectionInfo::SetServerNameFillter(engine::InputField* field) {
  if (GameNetwork* network = Bastio::gameNetwork.get(); network && field) network->HostNameFillter = field->text();
}

void ConnectionInfo::SetPassword(engine::InputField* field) {
  if (GameNetwork* network = Bastio::gameNetwork.get(); network && field) network->HostPassword = field->text();
}

void ConnectionInfo::SetPort(engine::InputField* field) {
  GameNetwork* network = Bastio::gameNetwork.get();
  if (!network || !field) return;
  if (std::optional<int> port = engine::ParseInt(field->text())) network->networkPort = *port;
}
