// Makes the action-skill framework's components known to creation by name and to the class schema.
#pragma once

namespace Braxo::Play {

void registerSkillTypes();

}  // namespace Braxo::Play
