// Match component types: tornado, destructible objects, timed match,
// scoring and time attack, pick-ups and start points, pause, props.
// Folder depends on: common, player_data, shell, progression, services (and platform/).
#include "match/MatchComponents.h"

#include "match/AlteradorDeTamanho.h"
#include "match/AtivadorUIPerk.h"
#include "match/CellPhonePropRotator.h"
#include "match/DestroyObjectScript.h"
#include "match/GameManagerScript.h"
#include "match/ObjectRotator.h"
#include "match/ObjetoDestruivel.h"
#include "match/ParticleEffectsTornado.h"
#include "match/PauseScript.h"
#include "match/PlayerTornado.h"
#include "match/PontuacaoScript.h"
#include "match/PowerUpSpawner.h"
#include "match/SpawnPointsGame.h"
#include "platform/core/TypeRegistry.h"

namespace ww {
namespace {

void registerTornado(TypeRegistry& r) {
  r.add<PlayerTornado>("PlayerTornado")
      .field("playerTF", &PlayerTornado::playerTF)
      .field("explosaoNuke", &PlayerTornado::explosaoNuke)
      .field("explosaoTimer", &PlayerTornado::explosaoTimer)
      .field("somNuke", &PlayerTornado::somNuke)
      .field("somTimer", &PlayerTornado::somTimer)
      .field("multiplicadorX", &PlayerTornado::multiplicadorX)
      .field("multiplicadorY", &PlayerTornado::multiplicadorY)
      .field("velocidadePlayer", &PlayerTornado::velocidadePlayer)
      .field("emissor", &PlayerTornado::emissor)
      .field("MultiVelocidade", &PlayerTornado::MultiVelocidade)
      .field("anguloPlayer", &PlayerTornado::anguloPlayer)
      .op("GanharTamanho", &PlayerTornado::GanharTamanho)
      .op("CarregarPerks", &PlayerTornado::CarregarPerks)
      .op("MovimentoTornado", &PlayerTornado::MovimentoTornado)
      .op("CarregarMultiMovimento", &PlayerTornado::CarregarMultiMovimento);
  r.add<AtivadorUIPerk>("AtivadorUIPerk")
      .field("imgPerkSize", &AtivadorUIPerk::imgPerkSize)
      .field("imgPerkTime", &AtivadorUIPerk::imgPerkTime)
      .field("imgPerkSpeed", &AtivadorUIPerk::imgPerkSpeed)
      .op("AtivarUISizePerk", &AtivadorUIPerk::AtivarUISizePerk)
      .op("AtivarUITimePerk", &AtivadorUIPerk::AtivarUITimePerk)
      .op("AtivarUISpeedPerk", &AtivadorUIPerk::AtivarUISpeedPerk);
  r.add<ParticleEffectsTornado>("ParticleEffectsTornado")
      .field("particulas", &ParticleEffectsTornado::particulas)
      .field("playerTF", &ParticleEffectsTornado::playerTF)
      .field("emission", &ParticleEffectsTornado::emission)
      .field("tamanho", &ParticleEffectsTornado::tamanho)
      .field("result", &ParticleEffectsTornado::result)
      .op("VerificarTamanho", &ParticleEffectsTornado::VerificarTamanho);
}

void registerDestructibles(TypeRegistry& r) {
  r.add<ObjetoDestruivel>("ObjetoDestruivel")
      .field("idObjeto", &ObjetoDestruivel::idObjeto)
      .field("explosoesParaSeremDestruidas", &ObjetoDestruivel::explosoesParaSeremDestruidas)
      .field("efeitosQueFicam", &ObjetoDestruivel::efeitosQueFicam)
      .field("filhosParaDestruir", &ObjetoDestruivel::filhosParaDestruir)
      .field("tamanhoNecessarioParaDestruir", &ObjetoDestruivel::tamanhoNecessarioParaDestruir)
      .field("tamanhoPlayerGanha", &ObjetoDestruivel::tamanhoPlayerGanha)
      .field("audioEffect", &ObjetoDestruivel::audioEffect)
      .field("mesh", &ObjetoDestruivel::mesh)
      .field("bxCollider", &ObjetoDestruivel::bxCollider)
      .field("mshCollider", &ObjetoDestruivel::mshCollider)
      .op("DestruirObjeto", &ObjetoDestruivel::DestruirObjeto);
  r.add<DestroyObjectScript>("DestroyObjectScript")
      .field("EfeitosExplosao", &DestroyObjectScript::EfeitosExplosao)
      .field("PosExplosao", &DestroyObjectScript::PosExplosao);
  r.add<AlteradorDeTamanho>("AlteradorDeTamanho").field("baseSize", &AlteradorDeTamanho::baseSize);
}

void registerMatchFlow(TypeRegistry& r) {
  r.add<PontuacaoScript>("PontuacaoScript")
      .field("TelaGamePlay", &PontuacaoScript::TelaGamePlay)
      .field("TelaGameOver", &PontuacaoScript::TelaGameOver)
      .field("imgDoubleCoin", &PontuacaoScript::imgDoubleCoin)
      .field("imgFillPontuacao", &PontuacaoScript::imgFillPontuacao)
      .field("txtPontuacao", &PontuacaoScript::txtPontuacao)
      .field("txtTimer", &PontuacaoScript::txtTimer)
      .field("txtPontuacaoGameOver", &PontuacaoScript::txtPontuacaoGameOver)
      .field("txtMoedasGameOver", &PontuacaoScript::txtMoedasGameOver)
      .field("isTimerGamePlay", &PontuacaoScript::isTimerGamePlay)
      .field("nomeMapa", &PontuacaoScript::nomeMapa)
      .field("countDownSound", &PontuacaoScript::countDownSound)
      .field("corNormal", &PontuacaoScript::corNormal)
      .field("corRecord", &PontuacaoScript::corRecord)
      .field("multiplicadorMoedas", &PontuacaoScript::multiplicadorMoedas)
      .field("emissor", &PontuacaoScript::emissor)
      .op("PontosEmFloat", &PontuacaoScript::PontosEmFloat)
      .op("RetornarValorImageFill", &PontuacaoScript::RetornarValorImageFill)
      .op("PontuacaoFinalEmPorcentagem", &PontuacaoScript::PontuacaoFinalEmPorcentagem)
      .op("AtualizarPontuacao", &PontuacaoScript::AtualizarPontuacao)
      .op("NiceTimer", &PontuacaoScript::NiceTimer)
      .op("CalcularMoedas", &PontuacaoScript::CalcularMoedas)
      .op("DarGameOver", &PontuacaoScript::DarGameOver)
      .op("CarregarPerks", &PontuacaoScript::CarregarPerks);
  r.add<GameManagerScript>("GameManagerScript")
      .field("TelaGamePlay", &GameManagerScript::TelaGamePlay)
      .field("TelaGameOver", &GameManagerScript::TelaGameOver)
      .field("TelaTutorial", &GameManagerScript::TelaTutorial)
      .field("imgDoubleCoin", &GameManagerScript::imgDoubleCoin)
      .field("txtTimer", &GameManagerScript::txtTimer)
      .field("txtPontuacaoGameOver", &GameManagerScript::txtPontuacaoGameOver)
      .field("txtMoedasGameOver", &GameManagerScript::txtMoedasGameOver)
      .field("imgFillPontos", &GameManagerScript::imgFillPontos)
      .field("countDownSound", &GameManagerScript::countDownSound)
      .field("corTempoExtra", &GameManagerScript::corTempoExtra)
      .field("tempoPadraoFase", &GameManagerScript::tempoPadraoFase)
      .field("multiplicadorCoinsFase", &GameManagerScript::multiplicadorCoinsFase)
      .field("faseMomentoGameOver", &GameManagerScript::faseMomentoGameOver)
      .field("multiplicadorMoedas", &GameManagerScript::multiplicadorMoedas)
      .field("timerPartida", &GameManagerScript::timerPartida)
      .field("tempoExtra", &GameManagerScript::tempoExtra)
      .field("emissor", &GameManagerScript::emissor)
      .field("pontos", &GameManagerScript::pontos)
      .op("AdicionarTempoExtra", &GameManagerScript::AdicionarTempoExtra)
      .op("DarGameOver", &GameManagerScript::DarGameOver)
      .op("NiceTimer", &GameManagerScript::NiceTimer)
      .op("IniciarTutorial", &GameManagerScript::IniciarTutorial)
      .op("FecharTutorial", &GameManagerScript::FecharTutorial)
      .op("CarregarPerks", &GameManagerScript::CarregarPerks)
      .op("CarregarVariaveis", &GameManagerScript::CarregarVariaveis);
}

void registerPickUpsAndPlacement(TypeRegistry& r) {
  r.add<SpawnPointsGame>("SpawnPointsGame")
      .field("player", &SpawnPointsGame::player)
      .field("rotacoesPossiveis", &SpawnPointsGame::rotacoesPossiveis)
      .field("Spawnpoints", &SpawnPointsGame::Spawnpoints)
      .op("EscolherLugarAleatorio", &SpawnPointsGame::EscolherLugarAleatorio)
      .op("PegarIDAleatorioEmVetor", &SpawnPointsGame::PegarIDAleatorioEmVetor);
  r.add<PowerUpSpawner>("PowerUpSpawner")
      .field("PowerUpTempo", &PowerUpSpawner::PowerUpTempo)
      .field("PowerUpNuke", &PowerUpSpawner::PowerUpNuke)
      .field("spawnLocations", &PowerUpSpawner::spawnLocations)
      .field("posicoesDisponiveis", &PowerUpSpawner::posicoesDisponiveis)
      .op("EscolherPosicaoAleatoria", &PowerUpSpawner::EscolherPosicaoAleatoria)
      .op("IniciarVetor", &PowerUpSpawner::IniciarVetor)
      .op("PegarIDAleatorioEmVetor", &PowerUpSpawner::PegarIDAleatorioEmVetor)
      .op("Porcentagem", &PowerUpSpawner::Porcentagem);
}

void registerPauseAndProps(TypeRegistry& r) {
  r.add<PauseScript>("PauseScript")
      .op("PausarJogo", &PauseScript::PausarJogo)
      .op("DespausarJogo", &PauseScript::DespausarJogo)
      .op("VoltarParaMenu", &PauseScript::VoltarParaMenu);
  r.add<ObjectRotator>("ObjectRotator")
      .field("rotateX", &ObjectRotator::rotateX)
      .field("rotateY", &ObjectRotator::rotateY)
      .field("rotateZ", &ObjectRotator::rotateZ)
      .field("veloRotacao", &ObjectRotator::veloRotacao)
      .op("Rotacionar", &ObjectRotator::Rotacionar);
  r.add<CellPhonePropRotator>("CellPhonePropRotator")
      .field("timer", &CellPhonePropRotator::timer)
      .op("RotacionarCelular", &CellPhonePropRotator::RotacionarCelular);
}

}  // namespace

void registerMatchComponents() {
  TypeRegistry& r = TypeRegistry::global();
  registerTornado(r);
  registerDestructibles(r);
  registerMatchFlow(r);
  registerPickUpsAndPlacement(r);
  registerPauseAndProps(r);
}

}  // namespace ww
