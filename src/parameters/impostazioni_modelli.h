#pragma once
// The settings files of the nutrition models and of the ration score, read
// once at start-up and never written.
namespace mangora {

void param_cornell();      // "par_corn": labels of the model rows of the characteristics window
void impost_cornell();     // "imp_corn": constants of the Cornell model
void chiama_coef_curve();  // "coefcurv": lactation curves of the herd analysis
void setta_score();        // "score": rules of the ration score

}  // namespace mangora
