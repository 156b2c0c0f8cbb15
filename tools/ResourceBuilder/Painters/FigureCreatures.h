// The monsters and the mount.
#pragma once

#include "tools/ResourceBuilder/Painters/FigureModel.h"
#include "tools/ResourceBuilder/Painters/FigureMoment.h"

namespace Resources {

// `root` stands on the ground with y pointing where the creature looks. The shapes are added to
// what the model already holds, so one model can carry several figures.
void AddSlime(FigureModel& model, const Joint& root, FigureMoment moment);
void AddBoar(FigureModel& model, const Joint& root, FigureMoment moment);
void AddWolf(FigureModel& model, const Joint& root, FigureMoment moment);
void AddSpider(FigureModel& model, const Joint& root, FigureMoment moment);
void AddTreant(FigureModel& model, const Joint& root, FigureMoment moment);
void AddHorse(FigureModel& model, const Joint& root, FigureMoment moment);

}  // namespace Resources
